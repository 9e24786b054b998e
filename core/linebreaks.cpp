/*
 * Converts line breaks both ways: into single '\n' for the editor, and out as CR LF.
 */
#include "linebreaks.h"

namespace tessavel {

QString toEditorLineBreaks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r') {
            out += u'\n';
            // A CR followed by LF yields one '\n', so "a\r\nb\rc" gives "a\nb\nc".
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += ch;
        }
    }
    return out;
}

QString rawDocumentTextToCrLf(QStringView raw)
{
    QString out;
    // The extra sixteenth of the size leaves room for breaks that grow from one character to two.
    out.reserve(raw.size() + raw.size() / 16);
    for (const QChar ch : raw) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == u'\n')
            out += u"\r\n";
        else
            out += ch;
    }
    return out;
}

} // namespace tessavel
