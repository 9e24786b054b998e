#include "templatetag.h"

#include "phpchars.h"

#include <optional>

namespace tessavel::checker {

namespace {

bool startsWithWord(QStringView inner, QStringView word)
{
    return inner.startsWith(word) && inner.size() > word.size() && isBlank(inner[word.size()]);
}

qsizetype skipBlanks(QStringView s, qsizetype i)
{
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

// Whitespace-separated words, as {loop} splits its arguments.
int countWords(QStringView s)
{
    int words = 0;
    qsizetype i = skipBlanks(s, 0);
    while (i < s.size()) {
        ++words;
        while (i < s.size() && !isBlank(s[i]))
            ++i;
        i = skipBlanks(s, i);
    }
    return words;
}

bool isVariableText(QStringView s)
{
    if (s.size() < 2 || s[0] != u'$')
        return false;
    for (const QChar c : s) {
        if (!isNameChar(c) && c != u'[' && c != u']' && c != u'\'' && c != u'"' && c != u'$')
            return false;
    }
    return true;
}

bool isConstantText(QStringView s)
{
    if (s.isEmpty() || !(s[0] == u'_' || (s[0] >= u'A' && s[0] <= u'Z')))
        return false;
    for (const QChar c : s) {
        if (!(c == u'_' || (c >= u'A' && c <= u'Z') || isDigit(c)))
            return false;
    }
    return true;
}

// name(args) or $name(args): a name, an opening parenthesis right after it,
// and a closing one at the very end.
bool isCallText(QStringView s)
{
    qsizetype i = 0;
    if (i < s.size() && s[i] == u'$')
        ++i;
    if (i >= s.size() || !isNameStart(s[i]))
        return false;
    while (i < s.size() && (isNameChar(s[i]) || (s[0] != u'$' && s[i] == u':')))
        ++i;
    return i < s.size() && s[i] == u'(' && s.endsWith(u')');
}

// The words that only the template language puts after a brace; a brace
// followed by one of them that is no valid tag is a broken tag, not text.
bool looksLikeTag(QStringView inner)
{
    static constexpr QStringView kWords[] = {u"template", u"include", u"php", u"if", u"elseif", u"else",
                                             u"for", u"loop", u"pc", u"/if", u"/for", u"/loop", u"/pc"};
    for (const QStringView word : kWords) {
        if (inner.startsWith(word)
            && (inner.size() == word.size() || !isNameChar(inner[word.size()])))
            return true;
    }
    return false;
}

// The length of "<?php" or "<?=" at the start of text, or 0. The short
// "<?" alone is off in PHP's default settings and stays text.
qsizetype rawPhpOpening(QStringView text)
{
    if (text.startsWith(u"<?php"))
        return 5;
    if (text.startsWith(u"<?="))
        return 3;
    return 0;
}

// Tags whose body the compiler takes as it stands, braces and all.
bool takesFreeCode(QStringView inner)
{
    static constexpr QStringView kWords[] = {u"template", u"include", u"php", u"if", u"elseif", u"for"};
    for (const QStringView word : kWords) {
        if (startsWithWord(inner, word))
            return true;
    }
    return inner.startsWith(u"++") || inner.startsWith(u"--");
}

// A tag word and blanks, nothing else: "php ".
bool isWordOnly(QStringView inner)
{
    qsizetype i = 0;
    while (i < inner.size() && isNameChar(inner[i]))
        ++i;
    return i > 0 && skipBlanks(inner, i) == inner.size();
}

struct Shape
{
    TagKind kind;
    qsizetype bodyStart; // within inner
    qsizetype bodyEnd;
};

std::optional<Shape> classify(QStringView inner)
{
    const qsizetype n = inner.size();
    const auto after = [&](QStringView word) { return skipBlanks(inner, word.size()); };
    if (n == 0)
        return std::nullopt;
    if (inner == u"else")
        return Shape{TagKind::Else, n, n};
    if (inner == u"/if")
        return Shape{TagKind::EndIf, n, n};
    if (inner == u"/for")
        return Shape{TagKind::EndFor, n, n};
    if (inner == u"/loop")
        return Shape{TagKind::EndLoop, n, n};
    if (inner == u"/pc")
        return Shape{TagKind::EndPc, n, n};
    if (inner.startsWith(u"pc:"))
        return Shape{TagKind::Pc, 3, n};
    struct Worded
    {
        QStringView word;
        TagKind kind;
    };
    static constexpr Worded kWorded[] = {
        {u"template", TagKind::Template}, {u"include", TagKind::Include}, {u"php", TagKind::Php},
        {u"elseif", TagKind::ElseIf},     {u"if", TagKind::If},           {u"for", TagKind::For},
    };
    for (const Worded &worded : kWorded) {
        if (startsWithWord(inner, worded.word)) {
            const qsizetype start = after(worded.word);
            if (start == n)
                return std::nullopt;
            return Shape{worded.kind, start, n};
        }
    }
    if (startsWithWord(inner, u"loop")) {
        const int words = countWords(inner.mid(4));
        if (words != 2 && words != 3)
            return std::nullopt;
        return Shape{TagKind::Loop, after(u"loop"), n};
    }
    if (n > 2 && inner.startsWith(u"++"))
        return Shape{TagKind::PreIncrement, 2, n};
    if (n > 2 && inner.startsWith(u"--"))
        return Shape{TagKind::PreDecrement, 2, n};
    if (n > 2 && inner.endsWith(u"++"))
        return Shape{TagKind::PostIncrement, 0, n - 2};
    if (n > 2 && inner.endsWith(u"--"))
        return Shape{TagKind::PostDecrement, 0, n - 2};
    if (isCallText(inner))
        return Shape{TagKind::Call, 0, n};
    if (isVariableText(inner))
        return Shape{TagKind::Variable, 0, n};
    if (isConstantText(inner))
        return Shape{TagKind::Constant, 0, n};
    return std::nullopt;
}

} // namespace

QList<TemplateTag> scanTemplate(QStringView text)
{
    QList<TemplateTag> tags;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const qsizetype phpOpen = c == u'<' ? rawPhpOpening(text.sliced(i)) : 0;
        if (phpOpen > 0) {
            // PHP written straight into the page: its braces are PHP's.
            const qsizetype close = text.indexOf(u"?>", i + phpOpen);
            const qsizetype end = close < 0 ? n : close + 2;
            tags.append({TagKind::RawPhp, i, end - i, i + phpOpen, (close < 0 ? n : close) - (i + phpOpen)});
            i = end;
            continue;
        }
        if (c != u'{') {
            ++i;
            continue;
        }
        // The tag ends at the first closing brace on the line. An opening
        // brace before it starts the tag afresh, except in the tags whose
        // body is free code ({php if($a){}, {if ...}): the compiler takes
        // anything up to the first closing brace there.
        qsizetype j = i + 1;
        while (j < n && text[j] != u'}' && text[j] != u'\n')
            ++j;
        if (j >= n || text[j] != u'}') {
            i = j;
            continue;
        }
        // "{php }}": the compiler wants at least one character of code, so
        // the first "}" is the code and the second ends the tag.
        if (j + 1 < n && text[j + 1] == u'}' && takesFreeCode(text.sliced(i + 1, j - i - 1))
            && isWordOnly(text.sliced(i + 1, j - i - 1)))
            ++j;
        const qsizetype innerBrace = text.indexOf(u'{', i + 1);
        if (innerBrace >= 0 && innerBrace < j && !takesFreeCode(text.sliced(i + 1, j - i - 1))) {
            i = innerBrace;
            continue;
        }
        const QStringView inner = text.sliced(i + 1, j - i - 1);
        if (const std::optional<Shape> shape = classify(inner)) {
            tags.append({shape->kind, i, j + 1 - i, i + 1 + shape->bodyStart, shape->bodyEnd - shape->bodyStart});
        } else if (looksLikeTag(inner)) {
            tags.append({TagKind::Malformed, i, j + 1 - i, i + 1, inner.size()});
        }
        i = j + 1;
    }
    return tags;
}

TagKind openerOf(TagKind closer)
{
    switch (closer) {
    case TagKind::EndIf:
        return TagKind::If;
    case TagKind::EndFor:
        return TagKind::For;
    case TagKind::EndLoop:
        return TagKind::Loop;
    case TagKind::EndPc:
        return TagKind::Pc;
    default:
        return TagKind::Malformed;
    }
}

} // namespace tessavel::checker
