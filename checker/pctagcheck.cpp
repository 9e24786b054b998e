/*
 * Checks one {pc:} tag against the module table. The module must exist, a module with actions
 * needs one of its actions, a tool needs its own attribute, and every attribute's value is
 * checked. checkPcTag builds a PcTagCheck, runs it once and returns its findings. Module problems
 * cover the whole tag or the module name; attribute problems cover the attribute or its value.
 * Messages are written in Chinese for the user.
 */
#include "pctagcheck.h"

#include "pcmodules.h"
#include "pctag.h"
#include "phpchars.h"

#include <QStringList>

#include <algorithm>

namespace tessavel::checker {

using namespace Qt::StringLiterals;

namespace {

QString quoted(QStringView s)
{
    // Wraps text in Chinese curly quotes for messages.
    return u"“"_s + s.toString() + u"”"_s;
}

// Attributes whose value the tag uses as a count of entries or seconds.
bool wantsNumber(QStringView name)
{
    return name == u"num" || name == u"cache" || name == u"pagesize" || name == u"start";
}

bool isNumberOrVariable(QStringView value)
{
    // A value starting with '$' passes unchecked as a variable. Otherwise only a non-empty run of
    // ASCII digits passes, so "-1" and "1.5" are flagged.
    if (value.startsWith(u'$'))
        return true;
    return !value.isEmpty() && std::all_of(value.begin(), value.end(), isDigit);
}

class PcTagCheck
{
public:
    PcTagCheck(qsizetype tagOffset, qsizetype tagLength)
        : m_tagOffset(tagOffset), m_tagLength(tagLength)
    {
    }

    void run(QStringView body, qsizetype bodyOffset)
    {
        const PcTagParts parts = parsePcTag(body, bodyOffset);
        // An empty module ends the check at once, so that tag's attributes are not looked at.
        if (parts.module.isEmpty()) {
            error(m_tagOffset, m_tagLength, u"“{pc:”后面缺少模块名，如 {pc:content action=\"lists\"}"_s);
            return;
        }
        // An unknown module is an error, but the attribute checks below still run.
        const PcModule *module = findPcModule(parts.module);
        if (!module) {
            error(parts.moduleOffset, parts.module.size(),
                  u"没有"_s + quoted(parts.module) + u"这个模块，这段标签什么也取不到"_s);
        } else if (!module->actions.empty()) {
            action(*module, parts);
        } else if (!module->requiredAttribute.isEmpty()) {
            const PcAttribute *needed = parts.attribute(module->requiredAttribute);
            if (!needed || needed->value.isEmpty()) {
                warning(m_tagOffset, m_tagLength,
                        u"{pc:"_s + module->name.toString() + u"} 缺少 "_s + module->requiredAttribute.toString()
                            + u" 属性，这段标签什么也取不到"_s);
            }
        }
        // Attribute findings always follow the module findings, in the order the attributes
        // appear.
        for (qsizetype i = 0; i < parts.attributes.size(); ++i)
            attribute(parts.attributes, i);
    }

    QList<CodeFinding> findings;

private:
    void action(const PcModule &module, const PcTagParts &parts)
    {
        const PcAttribute *action = parts.attribute(u"action");
        if (!action || action->value.isEmpty()) {
            error(m_tagOffset, m_tagLength,
                  u"{pc:"_s + module.name.toString() + u"} 缺少 action 属性，这段标签什么也取不到"_s);
            return;
        }
        // Action names compare case-sensitively, though the "action" attribute itself was found
        // regardless of case.
        for (const QStringView known : module.actions) {
            if (known == action->value)
                return;
        }
        // On a miss, the message lists every action of the module so the user can pick one.
        QStringList known;
        for (const QStringView name : module.actions)
            known.append(name.toString());
        error(action->valueOffset, action->value.size(),
              quoted(module.name) + u"模块没有"_s + quoted(action->value) + u"这个操作，这段标签什么也取不到；它有："_s
                  + known.join(u"、"_s));
    }

    void attribute(const QList<PcAttribute> &attributes, qsizetype index)
    {
        const PcAttribute &attribute = attributes[index];
        const QString name = attribute.name.toString();
        if (attribute.value.isEmpty()) {
            // Only num adds the note about the default of 20 entries.
            const QString fallback = name == u"num" ? u"，不填时按 20 条取"_s : QString();
            warning(attribute.offset, attribute.length,
                    u"属性 "_s + name + u" 的值是空的，请填写；空值会让这个属性被忽略"_s + fallback);
        } else if (wantsNumber(name) && !isNumberOrVariable(attribute.value)) {
            warning(attribute.valueOffset, attribute.value.size(),
                    u"属性 "_s + name + u" 应是数字，"_s + quoted(attribute.value) + u"不是"_s);
        }
        if (attribute.runTogether && index > 0) {
            const PcAttribute &before = attributes[index - 1];
            // The warning spans from the previous attribute's name to the end of this one. For
            // example, a previous name at 10 and this one at 16 with length 5 give a span of 11.
            warning(before.offset, attribute.offset + attribute.length - before.offset,
                    u"属性 "_s + before.name.toString() + u" 和 "_s + name
                        + u" 连在一起，中间缺少空格；前一个属性可能会丢失"_s);
        }
    }

    void error(qsizetype offset, qsizetype length, const QString &message)
    {
        findings.append({Severity::Error, offset, length, message});
    }
    void warning(qsizetype offset, qsizetype length, const QString &message)
    {
        findings.append({Severity::Warning, offset, length, message});
    }

    qsizetype m_tagOffset;
    qsizetype m_tagLength;
};

} // namespace

QList<CodeFinding> checkPcTag(QStringView body, qsizetype bodyOffset, qsizetype tagOffset, qsizetype tagLength)
{
    PcTagCheck check(tagOffset, tagLength);
    check.run(body, bodyOffset);
    return check.findings;
}

} // namespace tessavel::checker
