#pragma once

#include "problem.h"

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace tessavel::checker {

class AsyncPhpLint;
class ProblemMarks;
class ProblemsWindow;
struct PhpLintResult;

// "检查模板" over an editor: the check's own problems are listed and marked
// at once, then php parses the compiled text in its own process while the
// window goes on; its verdict joins the list and the marks when it comes.
// A change of the text, a closed list or a new check ends the wait for it,
// and php with it.
class EditorCheck final : public QObject
{
    Q_OBJECT

public:
    EditorCheck(QPlainTextEdit *editor, ProblemsWindow *list, ProblemMarks *marks, QObject *parent = nullptr);

    // php: the program that answers `php -l`, looked up on PATH unless a
    // path; the window's seam for a machine without php or a slow one.
    void setPhp(const QString &program, int timeoutMs);

    void run();
    bool isWaitingForPhp() const;

signals:
    // PHP's verdict is in the list and the marks.
    void phpAnswered();

private:
    void answered(const PhpLintResult &result);
    void abandon();

    QPlainTextEdit *m_editor;
    ProblemsWindow *m_list;
    ProblemMarks *m_marks;
    AsyncPhpLint *m_php = nullptr;
    QString m_text;       // what was checked
    Problems m_problems;  // the check's own findings in it
};

} // namespace tessavel::checker
