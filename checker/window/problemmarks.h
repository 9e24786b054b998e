#pragma once

#include "problem.h"

#include <QObject>

class QPlainTextEdit;
class QWidget;

namespace tessavel::checker {

// Underlines each problem's text in an editor with a wavy line, red for
// errors, orange for warnings, blue for notes. The marks go with the next
// change of the text, since their positions would no longer hold; the text
// itself is never touched. Lives as long as the editor.
//
// The waves are painted on a transparent layer over the editor's viewport
// rather than as an underline format: the editor's Song face draws no
// underline in an extra selection, and a format would be text of the
// document, not a mark on it.
class ProblemMarks final : public QObject
{
    Q_OBJECT

public:
    explicit ProblemMarks(QPlainTextEdit *editor);

    void show(const Problems &problems);
    // What is marked now: problems with text to mark, none after a change.
    const Problems &marked() const { return m_marked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clear();
    void paintMarks(QWidget *layer) const;

    QPlainTextEdit *m_editor;
    QWidget *m_viewport;
    QWidget *m_layer;
    Problems m_marked;
};

} // namespace tessavel::checker
