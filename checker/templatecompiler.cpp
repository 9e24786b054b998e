/*
 * Rebuilds the PHP that the template compiler would produce. scanTemplate's tags are walked in
 * order, the text between them is copied unchanged, and each tag is replaced by compileTag's fixed
 * substitution, with its body passed through quoteBareKeys first. Tags it has no substitution for
 * (raw PHP, malformed) are copied as they stand.
 */
#include "templatecompiler.h"

#include "pctag.h"
#include "templatetag.h"

#include <QRegularExpression>
#include <QStringList>

namespace tessavel::checker {

using namespace Qt::StringLiterals;

namespace {

// This splits on spaces and then tabs only, so any other blank stays inside a word.
QStringList words(QStringView s)
{
    QStringList out;
    for (const QStringView word : s.split(u' ', Qt::SkipEmptyParts)) {
        for (const QStringView part : word.split(u'\t', Qt::SkipEmptyParts))
            out.append(part.toString());
    }
    return out;
}

QString compileTag(QStringView text, const TemplateTag &tag)
{
    const QString body = quoteBareKeys(text.sliced(tag.bodyOffset, tag.bodyLength));
    switch (tag.kind) {
    case TagKind::Template:
        return u"<?php include template("_s + body + u"); ?>"_s;
    case TagKind::Include:
        return u"<?php include "_s + body + u"; ?>"_s;
    case TagKind::Php:
        return u"<?php "_s + body + u"?>"_s;
    case TagKind::If:
        return u"<?php if("_s + body + u") { ?>"_s;
    case TagKind::ElseIf:
        return u"<?php } elseif ("_s + body + u") { ?>"_s;
    case TagKind::Else:
        return u"<?php } else { ?>"_s;
    case TagKind::EndIf:
    case TagKind::EndFor:
        return u"<?php } ?>"_s;
    case TagKind::For:
        return u"<?php for("_s + body + u") { ?>"_s;
    // With three words, the pair becomes key => value. {loop $list $r} gives "<?php
    // $n=1;if(is_array($list)) foreach($list AS $r) { ?>", and a missing word yields an empty
    // string.
    case TagKind::Loop: {
        const QStringList args = words(body);
        const QString as = args.size() == 3 ? args[1] + u" => "_s + args[2] : args.value(1);
        return u"<?php $n=1;if(is_array("_s + args.value(0) + u")) foreach("_s + args.value(0) + u" AS "_s + as
             + u") { ?>"_s;
    }
    case TagKind::EndLoop:
        return u"<?php $n++;}unset($n); ?>"_s;
    case TagKind::PreIncrement:
    case TagKind::PreDecrement: // the compiler's own slip: -- becomes ++
        return u"<?php ++"_s + body + u"; ?>"_s;
    case TagKind::PostIncrement:
        return u"<?php "_s + body + u"++; ?>"_s;
    case TagKind::PostDecrement:
        return u"<?php "_s + body + u"--; ?>"_s;
    case TagKind::Call:
    case TagKind::Variable:
    case TagKind::Constant:
        return u"<?php echo "_s + body + u";?>"_s;
    // The array is named after the return attribute when it is non-empty, and $data otherwise.
    case TagKind::Pc: {
        const PcTagParts parts = parsePcTag(text.sliced(tag.bodyOffset, tag.bodyLength), tag.bodyOffset);
        const PcAttribute *result = parts.attribute(u"return");
        const QString name = result && !result->value.isEmpty() ? result->value.toString() : u"data"_s;
        return u"<?php $"_s + name + u" = array(); ?>"_s;
    }
    case TagKind::EndPc:
        return u"<?php ?>"_s;
    case TagKind::RawPhp:
    case TagKind::Malformed:
        break;
    }
    // RawPhp and Malformed tags fall through to a verbatim copy.
    return text.sliced(tag.offset, tag.length).toString();
}

} // namespace

QString quoteBareKeys(QStringView code)
{
    // $r[title] becomes $r['title'], and keys may contain - and . as well. $r[0] and $r['x'] do
    // not match, because the key must start with a letter or underscore.
    static const QRegularExpression bareKey(uR"((\$\w+)\[([A-Za-z_][\w\-\.]*)\])"_s);
    QString out = code.toString();
    out.replace(bareKey, uR"(\1['\2'])"_s);
    return out;
}

// The reserve of 1.25 times the input is only a capacity hint. `at` always trails the last copied
// tag's end.
QString compileTemplate(QStringView text)
{
    QString php;
    php.reserve(text.size() + text.size() / 4);
    qsizetype at = 0;
    for (const TemplateTag &tag : scanTemplate(text)) {
        php.append(text.sliced(at, tag.offset - at));
        php.append(compileTag(text, tag));
        at = tag.end();
    }
    php.append(text.sliced(at));
    return php;
}

} // namespace tessavel::checker
