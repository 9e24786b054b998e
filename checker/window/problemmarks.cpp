#include "problemmarks.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace tessavel::checker {

namespace {

QColor markColour(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QColor(0xD0, 0x00, 0x00);
    case Severity::Warning:
        return QColor(0xE0, 0x80, 0x00);
    case Severity::Note:
        return QColor(0x20, 0x60, 0xD0);
    }
    return {};
}

} // namespace

ProblemMarks::ProblemMarks(QPlainTextEdit *editor)
    : QObject(editor), m_editor(editor)
{
    connect(editor, &QPlainTextEdit::textChanged, this, &ProblemMarks::clear);
}

void ProblemMarks::show(const Problems &problems)
{
    QList<QTextEdit::ExtraSelection> marks;
    const qsizetype end = m_editor->document()->characterCount() - 1;
    for (const Problem &problem : problems) {
        // A problem about the whole text (php skipped) has no text to mark.
        if (problem.length <= 0 || problem.offset >= end)
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_editor->document());
        mark.cursor.setPosition(int(problem.offset));
        mark.cursor.setPosition(int(std::min(problem.offset + problem.length, end)), QTextCursor::KeepAnchor);
        mark.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        mark.format.setUnderlineColor(markColour(problem.severity));
        marks.append(mark);
    }
    m_editor->setExtraSelections(marks);
    m_showing = !marks.isEmpty();
}

void ProblemMarks::clear()
{
    if (!m_showing)
        return;
    m_showing = false;
    m_editor->setExtraSelections({});
}

} // namespace tessavel::checker
