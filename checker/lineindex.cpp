/*
 * Records the offset of each line start in one pass over the newlines, then finds lines by binary
 * search. The view does not own the text, so the text must outlive the index.
 */
#include "lineindex.h"

#include <algorithm>

namespace tessavel::checker {

LineIndex::LineIndex(QStringView text)
    : m_text(text)
{
    m_starts.append(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            m_starts.append(i + 1);
    }
}

int LineIndex::line(qsizetype offset) const
{
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
    return int(after - m_starts.cbegin());
}

int LineIndex::column(qsizetype offset) const
{
    const qsizetype start = m_starts[line(offset) - 1];
    int column = 1;
    for (qsizetype i = start; i < offset && i < m_text.size(); ++i) {
        // The low half of a surrogate pair belongs to the character before.
        if (!m_text[i].isLowSurrogate())
            ++column;
    }
    return column;
}

qsizetype LineIndex::lineStart(int line) const
{
    if (line < 1)
        return 0;
    if (line > m_starts.size())
        return m_text.size();
    return m_starts[line - 1];
}

} // namespace tessavel::checker
