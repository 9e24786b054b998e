/*
 * Finds and rewrites the encoding names a template declares for itself and for the scripts and
 * stylesheets it loads, using case-insensitive regular expressions built once on first use.
 * declaredEncoding tries meta, then XML, then CSS declarations and returns the first value
 * encodingNamed recognises. rewriteCharsetDeclarations rewrites those three kinds in place through
 * rewriteValues. It then hands <script> and <link> tags to rewriteLoadingCharsets, which changes a
 * tag's charset only when the caller's callback accepts its src or href.
 */
#include "charsetdeclarations.h"

#include <QRegularExpression>

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

constexpr auto kOptions = QRegularExpression::CaseInsensitiveOption;

// Each captures what comes before the value and the value itself. A meta
// charset inside content="text/html; charset=..." matches the same way as
// <meta charset="...">.
const QRegularExpression &metaCharset()
{
    // The lazy [^>]*? lets charset stand anywhere in the tag, so content="text/html; charset=gbk"
    // captures "gbk". The value class admits braces, so {CHARSET} is captured too and then left
    // alone, because encodingNamed does not know it.
    static const QRegularExpression re(u"(<meta\\b[^>]*?\\bcharset\\s*=\\s*[\"']?)([A-Za-z0-9_{}-]+)"_s, kOptions);
    return re;
}
const QRegularExpression &cssCharset()
{
    static const QRegularExpression re(u"(@charset\\s+[\"'])([A-Za-z0-9_{}-]+)"_s, kOptions);
    return re;
}
const QRegularExpression &xmlEncoding()
{
    static const QRegularExpression re(u"(<\\?xml\\b[^>]*?\\bencoding\\s*=\\s*[\"'])([A-Za-z0-9_{}-]+)"_s, kOptions);
    return re;
}
const QRegularExpression &loadingTag()
{
    static const QRegularExpression re(u"<(?:script|link)\\b[^>]*>"_s, kOptions);
    return re;
}
const QRegularExpression &charsetAttribute()
{
    static const QRegularExpression re(u"(\\bcharset\\s*=\\s*[\"']?)([A-Za-z0-9_{}-]+)"_s, kOptions);
    return re;
}
const QRegularExpression &referenceAttribute()
{
    static const QRegularExpression re(u"\\b(?:src|href)\\s*=\\s*[\"']?([^\"'\\s>]+)"_s, kOptions);
    return re;
}

std::optional<Encoding> encodingNamed(QStringView name)
{
    // Compared in lower case, so "GB2312" and "gb2312" both give Gbk; an unknown name such as
    // "big5" gives nothing.
    const QString lower = name.toString().toLower();
    if (lower == u"utf-8" || lower == u"utf8")
        return Encoding::Utf8;
    if (lower == u"gbk" || lower == u"gb2312" || lower == u"cp936" || lower == u"x-gbk" || lower == u"gb_2312-80")
        return Encoding::Gbk;
    if (lower == u"gb18030")
        return Encoding::Gb18030;
    return std::nullopt;
}

// Replaces the value (capture 2) of every match that names another known
// encoding; the {CHARSET} placeholder and foreign names stay.
int rewriteValues(QString &text, const QRegularExpression &re, Encoding target, qsizetype from = 0, qsizetype to = -1)
{
    int changed = 0;
    qsizetype at = from;
    while (true) {
        // Each search resumes after the previous match, so a value just written is not matched
        // again.
        const QRegularExpressionMatch match = re.match(text, at);
        // A non-negative to bounds where a value may start; rewriteLoadingCharsets passes a tag's
        // end, so values after the tag stop the loop.
        if (!match.hasMatch() || (to >= 0 && match.capturedStart(2) >= to))
            break;
        at = match.capturedEnd(0);
        const QString value = match.captured(2);
        const auto named = encodingNamed(value);
        if (!named || *named == target)
            continue;
        // An all-upper value keeps upper case: with target Utf8, "GB2312" becomes "UTF-8" and
        // "gb2312" becomes "utf-8".
        const QString replacement = charsetName(target, value == value.toUpper());
        text.replace(match.capturedStart(2), match.capturedLength(2), replacement);
        // Shifts the resume point and the bound by the change in length: replacing "gb2312" (6)
        // with "utf-8" (5) moves both back by one.
        at += replacement.size() - value.size();
        if (to >= 0)
            to += replacement.size() - value.size();
        ++changed;
    }
    return changed;
}

} // namespace

QString charsetName(Encoding encoding, bool upperCase)
{
    QString name = encoding == Encoding::Utf8 ? u"utf-8"_s : encoding == Encoding::Gbk ? u"gbk"_s : u"gb18030"_s;
    return upperCase ? name.toUpper() : name;
}

std::optional<Encoding> declaredEncoding(QStringView text)
{
    // Order decides ties: a recognised meta value wins over an XML or CSS one, even if it comes
    // later in the text.
    for (const QRegularExpression *re : {&metaCharset(), &xmlEncoding(), &cssCharset()}) {
        auto matches = re->globalMatch(text.toString());
        while (matches.hasNext()) {
            if (const auto named = encodingNamed(matches.next().capturedView(2)))
                return named;
        }
    }
    return std::nullopt;
}

QStringList charsetReferences(QStringView text)
{
    QStringList references;
    auto tags = loadingTag().globalMatch(text.toString());
    while (tags.hasNext()) {
        const QString tag = tags.next().captured(0);
        // Only tags carrying a charset attribute are reported, each by its first src or href
        // value.
        if (!charsetAttribute().match(tag).hasMatch())
            continue;
        const auto reference = referenceAttribute().match(tag);
        if (reference.hasMatch())
            references.append(reference.captured(1));
    }
    return references;
}

int rewriteCharsetDeclarations(QString &text, Encoding target,
                               const std::function<bool(const QString &reference)> &convertedTogether)
{
    int changed = rewriteValues(text, metaCharset(), target);
    changed += rewriteValues(text, cssCharset(), target);
    changed += rewriteValues(text, xmlEncoding(), target);
    return changed + rewriteLoadingCharsets(text, target, convertedTogether);
}

int rewriteLoadingCharsets(QString &text, Encoding target,
                           const std::function<bool(const QString &reference)> &convertedTogether)
{
    int changed = 0;
    qsizetype at = 0;
    while (true) {
        const QRegularExpressionMatch tag = loadingTag().match(text, at);
        if (!tag.hasMatch())
            break;
        at = tag.capturedEnd(0);
        const QString tagText = tag.captured(0);
        const auto reference = referenceAttribute().match(tagText);
        // A tag without src or href, an empty callback or a refusal leaves the tag's charset as
        // written.
        if (!reference.hasMatch() || !convertedTogether || !convertedTogether(reference.captured(1)))
            continue;
        const qsizetype before = text.size();
        // The tag's own span bounds the rewrite, so a charset in the text after the tag is not
        // touched here.
        changed += rewriteValues(text, charsetAttribute(), target, tag.capturedStart(0), tag.capturedEnd(0));
        // The next search resumes past the tag, however much the rewrite changed its length.
        at += text.size() - before;
    }
    return changed;
}

} // namespace tessavel::converter
