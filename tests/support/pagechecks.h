#pragma once

// GUI checks of one tab page in a full main window, shared by the page
// tests.

#include "linebreaks.h"
#include "snippetchecks.h"
#include "tabcontrol.h"
#include "testsupport.h"
#include "textjoin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCursor>

namespace tessavel::testing {

// Shows the window with the given page selected, so that its controls
// take clicks as on screen.
inline void showPage(const WindowFixture &fixture, int pageIndex)
{
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    fixture.window->tabs()->setCurrentIndex(pageIndex);
    QVERIFY(fixture.window->tabs()->page(pageIndex)->isVisible());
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
        const QString expected = joinedSnippet(findDecl(controls, name)->snippet);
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

// The columns of a page's control table: form name, the parent's form name
// (empty: the page itself), text and place.
inline void addControlColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
}

// The current row's control stands in a fresh window under the stated
// parent at the stated place, with the stated text.
inline void verifyControlRow(int pageIndex)
{
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    const WindowFixture fixture;
    const QWidget *widget = fixture.find(control);
    QVERIFY2(widget, qPrintable(control));
    const QWidget *page = fixture.window->tabs()->page(pageIndex);
    const QWidget *expectedParent = parent.isEmpty() ? page : fixture.find(parent);
    QVERIFY(expectedParent);
    QCOMPARE(widget->parentWidget(), expectedParent);
    QVERIFY(page->isAncestorOf(widget));
    QCOMPARE(widget->geometry(), geometry);
    // Labels, buttons and boxes all carry a "text" property; frames do not.
    QCOMPARE(widget->property("text").toString(), text);
}

} // namespace tessavel::testing
