#pragma once

#include <QList>
#include <QStringView>

namespace tessavel::checker {

// Turns UTF-16 offsets into 1-based lines and character columns. Built once
// per check, so that a long template with many problems stays linear.
class LineIndex
{
public:
    explicit LineIndex(QStringView text);

    int line(qsizetype offset) const;
    int column(qsizetype offset) const;
    // UTF-16 offset of the first character of a 1-based line; the end of
    // the text for a line past the last.
    qsizetype lineStart(int line) const;
    int lineCount() const { return int(m_starts.size()); }

private:
    QStringView m_text;
    QList<qsizetype> m_starts;
};

} // namespace tessavel::checker
