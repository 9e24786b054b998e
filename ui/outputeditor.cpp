#include "outputeditor.h"

#include "fonts.h"
#include "linebreaks.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tessavel {

void applyPlainBoxLook(QPlainTextEdit *box)
{
    box->setFont(fonts::song(9));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setTabChangesFocus(true);
    box->setUndoRedoEnabled(true);

    // The selection survives a focus change but is painted only while the
    // box has the focus: inactive highlight is drawn as plain text.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Inactive, QPalette::Text));
    box->setPalette(palette);
}

OutputEditor::OutputEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("超级编辑框1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette palette = this->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, Qt::white);
    setPalette(palette);
    applyPlainBoxLook(this);
    // No block limit is set: QPlainTextEdit has no length limit by default,
    // and setting one would also switch undo off.
    setAccessibleName(QStringLiteral("输出代码"));
}

void OutputEditor::insertAtCaret(QStringView text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(toEditorLineBreaks(text));
    setTextCursor(cursor);
}

template<typename Fragments>
void OutputEditor::insertFragments(const Fragments &fragments)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    for (QStringView fragment : fragments)
        cursor.insertText(toEditorLineBreaks(fragment));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void OutputEditor::insertSnippet(Snippet snippet)
{
    insertFragments(snippet);
}

void OutputEditor::insertSnippet(const QStringList &fragments)
{
    insertFragments(fragments);
}

QString OutputEditor::crlfText() const
{
    // toPlainText() would turn no-break spaces into spaces; the raw text
    // keeps every character and marks breaks with U+2029 / U+2028.
    return rawDocumentTextToCrLf(document()->toRawText());
}

void OutputEditor::clearAll()
{
    setPlainText(QString());
}

} // namespace tessavel
