/*
 * Turns the mark-up into rich text in one left-to-right scan. Recognised tags are written out as
 * HTML at once. Every other character collects in a plain buffer, which is HTML-escaped whenever a
 * tag or the end of the input is reached.
 */
#include "tooltipmarkup.h"

#include <QColor>

namespace tessavel {

namespace {

bool isSafeColourName(QStringView name)
{
    // A name must be 1 to 32 ASCII letters, digits or '#', so quotes, semicolons and spaces never
    // reach the style attribute.
    if (name.isEmpty() || name.size() > 32)
        return false;
    for (QChar ch : name) {
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != u'#')
            return false;
    }
    return QColor::isValidColorName(name);
}

} // namespace

QString tooltipMarkupToHtml(QStringView markup)
{
    QString html;
    QString plain;
    auto flushPlain = [&] {
        html += plain.toHtmlEscaped();
        plain.clear();
    };
    qsizetype i = 0;
    while (i < markup.size()) {
        const QStringView rest = markup.sliced(i);
        if (rest.startsWith(u"<b>")) {
            flushPlain();
            html += u"<b>";
            i += 3;
        } else if (rest.startsWith(u"</b>")) {
            flushPlain();
            html += u"</b>";
            i += 4;
        } else if (rest.startsWith(u"</color>")) {
            flushPlain();
            html += u"</span>";
            i += 8;
        } else if (rest.startsWith(u"<color=")) {
            const qsizetype close = rest.indexOf(u'>');
            // indexOf gives -1 when there is no '>', and close equals 7 for "<color=>"; both leave
            // the name empty, which fails the check. For example, "<color=red>x" gives close 10
            // and name "red", and i moves past 11 characters.
            const QStringView name = close > 7 ? rest.sliced(7, close - 7) : QStringView();
            if (isSafeColourName(name)) {
                flushPlain();
                html += QStringLiteral("<span style=\"color:%1\">").arg(name);
                i += close + 1;
            } else {
                // For a rejected colour tag only its '<' becomes text; the rest is scanned again
                // as ordinary input.
                plain += rest.front();
                ++i;
            }
        } else {
            plain += rest.front();
            ++i;
        }
    }
    flushPlain();
    return html;
}

} // namespace tessavel
