#pragma once

// Texts a user may type into a generator's input box that are no plain
// number or tag name. Generators take each of them verbatim.

#include <QList>
#include <QString>

namespace tessavel::testing {

struct AwkwardText
{
    const char *name;
    QString text;
};

inline QList<AwkwardText> awkwardTexts()
{
    return {
        {"empty", QString()},
        {"spaces kept", QStringLiteral("  2 0 ")},
        {"letters, capitals, dot", QStringLiteral("Div.x")},
        {"negative", QStringLiteral("-3")},
        {"quotes, braces, backslash", QStringLiteral("\"{$a}' }{\\")},
        {"regex characters", QStringLiteral("a.b*|[c](d)")},
        {"chinese", QStringLiteral("二十篇")},
        {"outside gbk", QStringLiteral("x\U0001F600\u00A0y")},
        {"100k characters", QString(100000, u'数')},
    };
}

// A second text that differs from the first unless that is empty, for
// generators with two boxes: a mixed-up pair of boxes then shows.
inline QString otherText(const QString &text)
{
    return text + text;
}

} // namespace tessavel::testing
