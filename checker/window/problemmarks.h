#pragma once

#include "problem.h"

#include <QObject>

class QPlainTextEdit;

namespace tessavel::checker {

// Underlines each problem's text in an editor with a wavy line, red for
// errors, orange for warnings, blue for notes. The marks go with the next
// change of the text, since their positions would no longer hold; the text
// itself is never touched. Lives as long as the editor.
class ProblemMarks final : public QObject
{
    Q_OBJECT

public:
    explicit ProblemMarks(QPlainTextEdit *editor);

    void show(const Problems &problems);
    bool isShowing() const { return m_showing; }

private:
    void clear();

    QPlainTextEdit *m_editor;
    bool m_showing = false;
};

} // namespace tessavel::checker
