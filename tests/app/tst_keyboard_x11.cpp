// The keyboard rule under a real X server, where the platform's key
// bindings give text boxes more keys than the offscreen platform does.

#include "desktoptesting.h"
#include "tabcontrol.h"
#include "testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>

#include <optional>

using namespace tessavel;
using testing::WindowFixture;

// Each test builds a fresh WindowFixture and adds a QLineEdit to the 全局标签 page before showing the
// window. Cleanup closes any modal window a command opened, then drops the fixture.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shortcutsWinInEveryBox_data();
    void shortcutsWinInEveryBox();
    void boxKeysStayTheBoxes();
    void tabLeavesTheEditor();
    void enterOnlyInMultiLineBoxes();
    void escapeClosesFromEveryBox_data();
    void escapeClosesFromEveryBox();
    void quitKey();

private:
    // The string "editor" maps to the fixture's editor, and any other value maps to the line box.
    QWidget *focusTarget(const QString &which) const;

    std::unique_ptr<WindowFixture> m_fixture;
    // The line box is parented to the page, so Qt deletes it along with the page. The pointer is
    // only valid between init and cleanup.
    QLineEdit *m_line = nullptr;
};

void KeyboardTest::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    // A single-line box on the first page, as the generator pages have.
    m_line = new QLineEdit(m_fixture->page(u"全局标签"));
    m_line->setObjectName(QStringLiteral("testLine"));
    m_line->setGeometry(10, 200, 120, 24);
    m_fixture->window->showCentred();
    QVERIFY(testing::showActive(m_fixture->window.get()));
}

void KeyboardTest::cleanup()
{
    // A command may have opened a modal window; it goes with the test.
    QVERIFY(testing::closeModalWindow());
    m_fixture.reset();
}

QWidget *KeyboardTest::focusTarget(const QString &which) const
{
    if (which == u"editor")
        return m_fixture->editor();
    return m_line;
}

void KeyboardTest::shortcutsWinInEveryBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QKeySequence>("key");
    // There are four keys, and each one is tried in both boxes, giving eight rows named like
    // "editor F5".
    const QKeySequence keys[] = {
        QKeySequence(Qt::Key_F5),
        QKeySequence(Qt::CTRL | Qt::Key_A),
        QKeySequence(Qt::CTRL | Qt::Key_E),
        QKeySequence(Qt::CTRL | Qt::Key_U),
    };
    for (const QString &box : {QStringLiteral("editor"), QStringLiteral("line")}) {
        for (const QKeySequence &key : keys) {
            const QString row = box + u' ' + key.toString();
            QTest::newRow(row.toUtf8().constData()) << box << key;
        }
    }
}

void KeyboardTest::shortcutsWinInEveryBox()
{
    QFETCH(QString, box);
    QFETCH(QKeySequence, key);
    MainWindow *window = m_fixture->window.get();

    // The menu command that holds the key: 刷新, 关于本软件, 模板分享社区
    // and 版本升级. A text box would take each of them for itself.
    QAction *action = nullptr;
    // Every action in the window is scanned. If several hold the key, the last one wins, and the
    // test fails if none does.
    const auto actions = window->findChildren<QAction *>();
    for (QAction *candidate : actions) {
        if (candidate->shortcut() == key)
            action = candidate;
    }
    QVERIFY(action);
    QSignalSpy triggered(action, &QAction::triggered);

    QWidget *target = focusTarget(box);
    // Both boxes get known text, a known cursor position and no selection. Any edit, move or
    // selection a box made on the key would then show up in the checks below.
    m_fixture->editor()->setPlainText(QStringLiteral("first line\nsecond line"));
    m_line->setText(QStringLiteral("typed text"));
    m_line->setCursorPosition(3);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());

    // Only the first key combination of the sequence is pressed, with its own modifiers.
    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());

    // The command must fire exactly once: the box neither swallowed the key nor passed it on
    // twice.
    QCOMPARE(triggered.count(), 1);
    // crlfText reports the editor's line breaks as CR LF, so this is the text set above,
    // unchanged.
    QCOMPARE(m_fixture->editor()->crlfText(), QStringLiteral("first line\r\nsecond line"));
    QVERIFY(!m_fixture->editor()->textCursor().hasSelection());
    QCOMPARE(m_line->text(), QStringLiteral("typed text"));
    QCOMPARE(m_line->cursorPosition(), 3);
    QVERIFY(!m_line->hasSelectedText());
}

void KeyboardTest::boxKeysStayTheBoxes()
{
    // Keys that no command holds keep their meaning in the boxes.
    m_line->setText(QStringLiteral("abc"));
    m_line->setFocus();
    QTRY_VERIFY(m_line->hasFocus());
    m_line->setSelection(0, 2);
    // The cut removes the selected "ab" and leaves "c". The two pastes insert "ab" twice, giving
    // "ababc", and the test expects one undo to bring back "abc".
    QTest::keyClick(m_line, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(m_line->text(), QStringLiteral("c"));
    QTest::keyClick(m_line, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_line, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_line->text(), QStringLiteral("ababc"));
    QTest::keyClick(m_line, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_line->text(), QStringLiteral("abc"));
    m_line->selectAll();
    // The copy of the whole selection leaves the text as it was.
    QTest::keyClick(m_line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(m_line->text(), QStringLiteral("abc"));
}

void KeyboardTest::tabLeavesTheEditor()
{
    OutputEditor *editor = m_fixture->editor();
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    // Tab moves the focus away instead of inserting a tab character, so the editor stays empty.
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(!editor->hasFocus());
    QVERIFY(editor->crlfText().isEmpty());
    editor->setFocus();
    // Shift+Backtab moves the focus away in the other direction, again without typing.
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!editor->hasFocus());
    QVERIFY(editor->crlfText().isEmpty());
}

void KeyboardTest::enterOnlyInMultiLineBoxes()
{
    OutputEditor *editor = m_fixture->editor();
    editor->setFocus();
    // Return inserts one line break in the multi-line editor, which crlfText reads back as CR LF.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(editor->crlfText(), QStringLiteral("\r\n"));

    m_line->setFocus();
    QTRY_VERIFY(m_line->hasFocus());
    QTest::keyClick(m_line, Qt::Key_Return);
    QVERIFY(m_line->hasFocus()); // Enter does not move the focus
    // F1 in the line box neither moves the focus nor closes the window.
    QTest::keyClick(m_line, Qt::Key_F1);
    QVERIFY(m_line->hasFocus());
    QVERIFY(m_fixture->window->isVisible());
}

void KeyboardTest::escapeClosesFromEveryBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("editor") << QStringLiteral("editor");
    QTest::newRow("line") << QStringLiteral("line");
}

void KeyboardTest::escapeClosesFromEveryBox()
{
    QFETCH(QString, box);
    QWidget *target = focusTarget(box);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_Escape);
    // Escape closes the window from either box. QTRY_VERIFY allows the window to hide a little
    // later.
    QTRY_VERIFY(!m_fixture->window->isVisible());
}

void KeyboardTest::quitKey()
{
    m_line->setFocus();
    QTRY_VERIFY(m_line->hasFocus());
    // The box must not take Ctrl+Q for itself; the window closes.
    QTest::keyClick(m_line, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!m_fixture->window->isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard_x11.moc"
