#pragma once

#include "snippet.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace tessavel {

// 超级编辑框1: the program's one output. Buttons write into it only through
// insertAtCaret; "复制" reads it only through crlfText.
class OutputEditor final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit OutputEditor(QWidget *parent = nullptr);

    // Replaces the selection (or inserts at the caret) with text taken
    // literally; CR LF becomes one line break. The caret ends after the
    // text and the keyboard focus stays where it is.
    void insertAtCaret(QStringView text);

    // One insertAtCaret per fragment, nothing between them; one undo step.
    void insertSnippet(Snippet snippet);
    void insertSnippet(const QStringList &fragments);

    // The whole text, every line break as CR LF.
    QString crlfText() const;

    // "清空": everything goes, caret at 0.
    void clearAll();

private:
    // Each fragment as one insertAtCaret, all of them one undo step.
    template<typename Fragments>
    void insertFragments(const Fragments &fragments);
};

// Rich-text boxes of the reference pages share the editor's look but not
// its role; they get the same font, wrapping and inactive-selection rule.
void applyPlainBoxLook(QPlainTextEdit *box);

} // namespace tessavel
