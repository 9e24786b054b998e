#pragma once

// GUI checks of one tab page in a full main window, shared by the page
// tests.

#include "flatbutton.h"
#include "linebreaks.h"
#include "snippetchecks.h"
#include "tabcontrol.h"
#include "testsupport.h"
#include "textjoin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCursor>

namespace tessavel::testing {

inline bool isOfKind(const QWidget *widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupFrame:
        return qobject_cast<const QGroupBox *>(widget) && qobject_cast<const QGroupBox *>(widget)->title().isEmpty();
    case ControlKind::CaptionedGroupFrame:
        return qobject_cast<const QGroupBox *>(widget);
    case ControlKind::Label:
    case ControlKind::PictureBox:
        return qobject_cast<const QLabel *>(widget);
    case ControlKind::TagButton:
        return qobject_cast<const FlatButton *>(widget);
    case ControlKind::PushButton:
        return qobject_cast<const QPushButton *>(widget) && !qobject_cast<const FlatButton *>(widget);
    case ControlKind::LineEdit:
        return qobject_cast<const QLineEdit *>(widget);
    }
    return false;
}

// Shows the window with the page of that caption selected, so that its
// controls take clicks as on screen.
inline void showPage(const WindowFixture &fixture, QStringView caption)
{
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    fixture.selectPage(caption);
    QVERIFY(fixture.page(caption));
    QVERIFY(fixture.page(caption)->isVisible());
}

// Everything in the editor from the start up to the caret, breaks as CR LF.
inline QString crlfTextBeforeCaret(const OutputEditor *editor)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    return rawDocumentTextToCrLf(cursor.selectedText());
}

// Types text into a box the way an input method commits it, so that any
// character, Chinese or not, arrives as typed.
inline void commitText(QLineEdit *box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

// Clicks a button of the shown page by form name.
inline void clickButton(const WindowFixture &fixture, const QString &formName)
{
    auto *button = fixture.find<QAbstractButton>(formName);
    QVERIFY2(button, qPrintable(formName));
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Every tag button of the page, clicked into an empty editor, leaves
// exactly its snippet there with the caret at its end.
inline void verifyEveryTagButton(const WindowFixture &fixture, std::span<const ControlDecl> controls)
{
    const QStringList names = tagButtonNames(controls);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        fixture.window->clearAll();
        clickButton(fixture, name);
        if (QTest::currentTestFailed())
            return;
        const QString expected = joinedSnippet(findDecl(controls, name)->click.snippet);
        QCOMPARE(fixture.editor()->crlfText(), expected);
        QCOMPARE(crlfTextBeforeCaret(fixture.editor()), expected);
    }
}

// A click with part of the editor's text selected replaces exactly that
// part, keeps the text around it, and leaves the caret after the insertion.
inline void verifyReplacesSelection(const WindowFixture &fixture, const QString &buttonName,
                                    const QString &inserted)
{
    const QString before = QStringLiteral("前文\r\nkeep ");
    const QString selected = QStringLiteral("被替换的选中文字");
    const QString after = QStringLiteral(" tail\r\n后文");
    OutputEditor *editor = fixture.editor();
    editor->clearAll();
    editor->insertAtCaret(joinText({before, selected, after}));
    QTextCursor cursor = editor->textCursor();
    const int selectionStart = int(toEditorLineBreaks(before).size());
    cursor.setPosition(selectionStart);
    cursor.setPosition(selectionStart + int(selected.size()), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);

    clickButton(fixture, buttonName);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(editor->crlfText(), joinText({before, inserted, after}));
    QCOMPARE(crlfTextBeforeCaret(editor), joinText({before, inserted}));
    QVERIFY(!editor->textCursor().hasSelection());
}

// What a form control shows as its text: a frame's caption, the text of a
// label, button or box.
inline QString shownText(const QWidget *widget)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return widget->property("text").toString();
}

// Every declaration of a table produced its widget under root: found by
// its form name, of its kind, under its parent, at its place, with its
// text, and named for assistive technology.
inline void verifyDeclaredControls(const QWidget *root, std::span<const ControlDecl> controls)
{
    for (const ControlDecl &decl : controls) {
        const QString name = decl.name.toString();
        const auto found = root->findChildren<QWidget *>(name);
        QVERIFY2(found.size() == 1, qPrintable(name));
        const QWidget *widget = found.constFirst();
        const QWidget *parent = decl.parent.isEmpty() ? root : root->findChild<QWidget *>(decl.parent.toString());
        QVERIFY2(widget->parentWidget() == parent, qPrintable(name));
        QVERIFY2(widget->geometry() == decl.geometry, qPrintable(name));
        QVERIFY2(isOfKind(widget, decl.kind), qPrintable(name));
        if (decl.kind != ControlKind::GroupFrame && decl.kind != ControlKind::PictureBox)
            QCOMPARE(shownText(widget), decl.text.toString());
        if (!decl.accessibleName.isEmpty())
            QCOMPARE(widget->accessibleName(), decl.accessibleName.toString());
    }
}

} // namespace tessavel::testing
