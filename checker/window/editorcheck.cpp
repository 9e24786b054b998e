/*
 * Connects an editor to the check. run() snapshots the text, shows the check's own problems at
 * once, and starts php on the compiled text. answered() joins php's verdict to that snapshot's
 * problems. Editing, closing the list or a new run cancels the pending php.
 */
#include "editorcheck.h"

#include "asyncphplint.h"
#include "problemmarks.h"
#include "problemswindow.h"
#include "templatechecker.h"
#include "templatecompiler.h"

#include <QPlainTextEdit>

namespace tessavel::checker {

EditorCheck::EditorCheck(QPlainTextEdit *editor, ProblemsWindow *list, ProblemMarks *marks, QObject *parent)
    : QObject(parent), m_editor(editor), m_list(list), m_marks(marks)
{
    setPhp(QStringLiteral("php"), kPhpLintTimeoutMs);
    // An answer about text that is no longer there would mark the wrong
    // places; php is stopped rather than heard out.
    connect(editor, &QPlainTextEdit::textChanged, this, [this] {
        m_php->cancel();
        m_list->markOutdated();
    });
    connect(list, &ProblemsWindow::closed, this, &EditorCheck::abandon);
}

void EditorCheck::setPhp(const QString &program, int timeoutMs)
{
    // Deleting the old runner before making the new one means a late answer from it cannot reach
    // answered().
    delete m_php; // kills a run of the old one
    m_php = new AsyncPhpLint(program, timeoutMs, this);
    connect(m_php, &AsyncPhpLint::finished, this, &EditorCheck::answered);
}

void EditorCheck::run()
{
    m_php->cancel();
    // answered() uses this snapshot rather than the live editor text, so the problems match what
    // php parsed.
    m_text = m_editor->toPlainText();
    m_problems = checkTemplate(m_text);
    const bool askPhp = wantsPhpVerdict(m_problems);
    m_marks->show(m_problems);
    m_list->showProblems(m_text, m_problems, askPhp);
    if (askPhp)
        m_php->start(compileTemplate(m_text));
}

bool EditorCheck::isWaitingForPhp() const
{
    return m_php->isRunning();
}

void EditorCheck::answered(const PhpLintResult &result)
{
    // The verdict is added to a copy of the check's own problems, so m_problems stays unchanged.
    const Problems problems = withPhpVerdict(m_text, m_problems, result);
    m_marks->show(problems);
    m_list->showProblems(m_text, problems);
    emit phpAnswered();
}

void EditorCheck::abandon()
{
    m_php->cancel();
    m_list->dropPhpPending();
}

} // namespace tessavel::checker
