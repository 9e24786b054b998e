// The menu bar after "  文件  ", the shortcuts and the two link buttons of
// page 1: each command reaches exactly its own action, from any control,
// and opening a link changes nothing in the program.

#include "aboutwindow.h"
#include "contactwindow.h"
#include "menus.h"
#include "menubartestsupport.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>

#include <optional>

using namespace tessavel;
using namespace tessavel::testing;

namespace {

// What a row expects the command to cause: exactly one recorded link, an About window, a Contact
// window, or no link and no window.
enum class Outcome { Link, About, Contact, Nothing };
// How a row triggers its command: by clicking through the menu bar, by sending the shortcut to the
// focused control, or by clicking a page button.
enum class Way { Menu, Shortcut, Click };
// Which control holds the focus while the command runs; Button is the control the fixture finds by
// the form name "按钮1".
enum class Focus { Editor, LineBox, Button };

// One command of kCommands; the data function turns each into one menu row and three shortcut
// rows, one per Focus.
struct CommandRow
{
    QStringView title;
    QStringView caption;
    // Written in PortableText form and parsed into a QKeySequence in the data function, so
    // "Ctrl+J" means the same on every platform.
    QStringView shortcut;
    Outcome outcome;
    // Empty for the other outcomes, which then require that no link at all was recorded.
    QStringView url; // for Outcome::Link
};

// The menus after "  文件  " in display order, with what each one does.
constexpr CommandRow kCommands[] = {
    {u"PHPCMS资源", u"PHPCMS教程资料", u"Ctrl+J", Outcome::Link, u"http://www.jianzhanjiaocheng.net/html/PHPCMS/"},
    {u"PHPCMS资源", u"PHPCMS模板下载", u"Ctrl+M", Outcome::Link, u"http://www.cmsmobanku.net"},
    {u"技术交流社区", u"PHPCMS官方论坛", u"Ctrl+L", Outcome::Nothing, {}},
    {u"技术交流社区", u"模板分享社区", u"Ctrl+E", Outcome::Link, u"http://www.ombrecht.net/bbs"},
    {u"帮助", u"PHPCMS帮助手册", u"Ctrl+P", Outcome::Link, u"http://www.phpcmsshouce.net"},
    {u"帮助", u"PHPCMS官方网站", u"Ctrl+R", Outcome::Link, u"http://www.phpcmsv9.net"},
    {u"帮助", u"版本升级", u"Ctrl+U", Outcome::Link, u"http://www.ombrecht.net"},
    {u"帮助", u"关于本软件", u"Ctrl+A", Outcome::About, {}},
};

// Counts the presses of one key that reach a control: a shortcut must take
// its key before the focused control sees it. (The modifier keys that
// QTest presses first do reach it, as they would from a keyboard.)
class KeyPressCounter final : public QObject
{
public:
    // The Click rows have no shortcut and pass 0 here; their count is never read.
    explicit KeyPressCounter(int key)
        : m_key(key)
    {
    }
    int count = 0;

protected:
    // Returns false so that the event still goes on to the control: the filter only watches, and a
    // press of any other key or a key release does not count.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++count;
        return false;
    }

private:
    int m_key;
};

// The first command whose visible text equals the caption; nullptr makes the caller's QVERIFY fail
// instead of clicking nowhere.
QAction *commandAction(QMenu *menu, QStringView caption)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

} // namespace

// Registered so that QTest data columns and QFETCH can carry these enums.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Focus)

class TestMenuCommands : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture before every test function, so that a link or window left by one row cannot
    // reach the next.
    void init()
    {
        m_fixture.emplace();
        m_fixture->openEveryPage();
        QVERIFY(showActive(m_fixture->window.get()));
    }

    // A row that opened the About or Contact window leaves it open; it is closed here before the
    // fixture and its window are dropped.
    void cleanup()
    {
        QVERIFY(closeModalWindow());
        m_fixture.reset();
    }

    // Checks the whole bar: titles in order, with no shortcut of their own, and under each title
    // its commands as caption, TAB and shortcut, none of them a separator, checkable, checked or
    // with an icon.
    void menuTreeInDisplayOrder()
    {
        struct Entry
        {
            QString title;
            QStringList commands; // caption, TAB, shortcut
        };
        const QList<Entry> expected = {
            {QStringLiteral("  文件  "), {QStringLiteral("刷新\tF5"), QStringLiteral("退出\tCtrl+Q")}},
            {QStringLiteral("PHPCMS资源"),
             {QStringLiteral("PHPCMS教程资料\tCtrl+J"), QStringLiteral("PHPCMS模板下载\tCtrl+M")}},
            {QStringLiteral("技术交流社区"),
             {QStringLiteral("PHPCMS官方论坛\tCtrl+L"), QStringLiteral("模板分享社区\tCtrl+E")}},
            {QStringLiteral("检查"), {QStringLiteral("检查模板\tF7")}},
            {QStringLiteral("帮助"),
             {QStringLiteral("PHPCMS帮助手册\tCtrl+P"), QStringLiteral("PHPCMS官方网站\tCtrl+R"),
              QStringLiteral("版本升级\tCtrl+U"), QStringLiteral("关于本软件\tCtrl+A")}},
        };

        const auto titles = m_fixture->window->menuBar()->actions();
        // Compared first so that expected[i] below stays in range.
        QCOMPARE(titles.size(), expected.size());
        for (qsizetype i = 0; i < titles.size(); ++i) {
            QAction *title = titles[i];
            QCOMPARE(title->text(), expected[i].title);
            QVERIFY(title->shortcut().isEmpty());
            QVERIFY(title->isVisible() && title->isEnabled());
            QStringList shown;
            const auto commands = title->menu()->actions();
            for (QAction *command : commands) {
                QVERIFY2(!command->isSeparator(), qPrintable(command->text()));
                QVERIFY(command->isVisible() && command->isEnabled());
                QVERIFY(!command->isCheckable() && !command->isChecked());
                QVERIFY(command->icon().isNull());
                // PortableText gives the "Ctrl+J" spelling on every platform, matching the
                // expected strings.
                shown.append(command->text() + u'\t'
                             + command->shortcut().toString(QKeySequence::PortableText));
            }
            QCOMPARE(shown, expected[i].commands);
        }
    }

    // Every menu must have no style sheet until it is first opened from the bar and one
    // afterwards; reopening it with popup must give the same size, and the application, window and
    // bar keep no style sheet.
    void menuSkinOnlyOnTheMenus()
    {
        // Each menu takes the skin when it is first shown, and keeps it.
        QMenuBar *bar = m_fixture->window->menuBar();
        const auto titles = bar->actions();
        for (QAction *title : titles) {
            QMenu *menu = title->menu();
            QVERIFY2(menu->styleSheet().isEmpty(), qPrintable(title->text()));
            // Clicking the centre of the title's place in the bar opens its menu, the way a user
            // does.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            QTRY_VERIFY(menu->isVisible());
            QVERIFY2(!menu->styleSheet().isEmpty(), qPrintable(title->text()));
            const QSize skinned = menu->size();
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
            menu->popup(QPoint(0, 0));
            QTRY_VERIFY(menu->isVisible());
            // The second opening does not go through the bar, so an equal size shows the skin
            // stayed on the menu.
            QCOMPARE(menu->size(), skinned);
            menu->close();
        }
        QVERIFY(qApp->styleSheet().isEmpty());
        QVERIFY(m_fixture->window->styleSheet().isEmpty());
        QVERIFY(m_fixture->window->menuBar()->styleSheet().isEmpty());
    }

    // For the 8 commands: one menu row with the editor focused and one shortcut row per focus, 32
    // rows, then two button rows, 34 in all.
    void commandReachesItsAction_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("trigger"); // a command's caption or a button's form name
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("url");

        // The names only serve in the row titles.
        const struct
        {
            Focus focus;
            const char *name;
        } focuses[] = {{Focus::Editor, "editor"}, {Focus::LineBox, "line box"}, {Focus::Button, "button"}};

        for (const CommandRow &row : kCommands) {
            const QString caption = row.caption.toString();
            // For example "Ctrl+J" becomes one key combination; shortcut[0] later splits it into
            // key and modifiers.
            const QKeySequence key(row.shortcut.toString(), QKeySequence::PortableText);
            QTest::addRow("%s by menu", qPrintable(caption))
                << Way::Menu << Focus::Editor << row.title.toString() << caption << key << row.outcome
                << row.url.toString();
            for (const auto &focus : focuses) {
                QTest::addRow("%s by %s in %s", qPrintable(caption), qPrintable(row.shortcut.toString()),
                              focus.name)
                    << Way::Shortcut << focus.focus << row.title.toString() << caption << key << row.outcome
                    << row.url.toString();
            }
        }
        // Button rows have no menu title or shortcut; trigger holds the button's form name, looked
        // up with find.
        QTest::newRow("[BUG反馈]") << Way::Click << Focus::Editor << QString() << QStringLiteral("超级按钮20")
                                  << QKeySequence() << Outcome::Link
                                  << QStringLiteral("http://www.ombrecht.net/html/contact/");
        QTest::newRow("[问题求助]") << Way::Click << Focus::Editor << QString() << QStringLiteral("超级按钮22")
                                   << QKeySequence() << Outcome::Contact << QString();
    }

    // Sets up text, caret and focus, triggers the command one way, then checks the outcome and
    // that nothing else changed.
    void commandReachesItsAction()
    {
        QFETCH(Way, way);
        QFETCH(Focus, focus);
        QFETCH(QString, title);
        QFETCH(QString, trigger);
        QFETCH(QKeySequence, shortcut);
        QFETCH(Outcome, outcome);
        QFETCH(QString, url);

        // Text, caret and selection in both kinds of box, so that a key that
        // slips through (select all, line end, delete line) shows.
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(QStringLiteral("{loop $data $r}\n{/loop}"));
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(3);
        // Anchor 3 and position 9 select "op $da" in the first line.
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QLineEdit *lineBox = singleLineBox(*m_fixture);
        lineBox->setText(QStringLiteral("10"));
        // Caret after the "1", with nothing selected.
        lineBox->setCursorPosition(1);

        QWidget *focused = focus == Focus::Editor ? static_cast<QWidget *>(editor)
                           : focus == Focus::LineBox ? static_cast<QWidget *>(lineBox)
                                                     : m_fixture->find(QStringLiteral("按钮1"));
        // pageOf gives the tab that holds the control, or a negative value, in which case the page
        // "内容标签" is shown instead, so the control is on the shown page when it takes the focus.
        const int page = pageOf(*m_fixture, focused);
        if (page >= 0)
            m_fixture->window->tabs()->setCurrentIndex(page);
        else
            m_fixture->selectPage(u"内容标签");
        // Read after the switch; the final check compares against this page.
        const int pageBefore = m_fixture->window->tabs()->currentIndex();
        focused->setFocus();
        // QTRY because the focus change reaches QApplication through events.
        QTRY_COMPARE(QApplication::focusWidget(), focused);

        // Only the key of the first combination is counted, e.g. J for Ctrl+J.
        KeyPressCounter keyPresses(shortcut.isEmpty() ? 0 : shortcut[0].key());
        // Installed before the trigger, so a press that gets past the shortcut to the control is
        // seen.
        focused->installEventFilter(&keyPresses);
        switch (way) {
        case Way::Menu: {
            QMenuBar *bar = m_fixture->window->menuBar();
            // The menu is found by object name, so each menu must be named by its title text.
            QMenu *menu = bar->findChild<QMenu *>(title);
            QVERIFY(menu);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            QTRY_VERIFY(menu->isVisible());
            QAction *action = commandAction(menu, trigger);
            QVERIFY(action);
            // Clicking the command closes the menu; QTRY waits for that before checking.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            QTRY_VERIFY(!menu->isVisible());
            break;
        }
        case Way::Shortcut:
            QTest::keyClick(focused, shortcut[0].key(), shortcut[0].keyboardModifiers());
            // A count of 0 means the shortcut took the key before the focused control saw it.
            QCOMPARE(keyPresses.count, 0);
            break;
        case Way::Click: {
            auto *button = m_fixture->find<QPushButton>(trigger);
            QVERIFY(button);
            // The button's page is shown for the click and the earlier page restored after it.
            m_fixture->selectPage(u"全局标签");
            QTest::mouseClick(button, Qt::LeftButton);
            m_fixture->window->tabs()->setCurrentIndex(pageBefore);
            break;
        }
        }
        // Taken off before the outcome is checked, so that later key events are not counted.
        focused->removeEventFilter(&keyPresses);
        // Delivers what the action posted, so that a window or link it queued is in place before
        // the checks.
        QCoreApplication::sendPostedEvents();

        // Null when no modal window is open, which Link and Nothing rows require.
        QWidget *modal = QApplication::activeModalWidget();
        switch (outcome) {
        case Outcome::Link:
            // Exactly one link, this one: a second recording or a different address fails.
            QCOMPARE(m_fixture->urls.urls, QStringList{url});
            QCOMPARE(modal, nullptr);
            break;
        case Outcome::About:
            QVERIFY(m_fixture->urls.urls.isEmpty());
            QVERIFY(qobject_cast<menubar::AboutWindow *>(modal));
            break;
        case Outcome::Contact:
            QVERIFY(m_fixture->urls.urls.isEmpty());
            QVERIFY(qobject_cast<menubar::ContactWindow *>(modal));
            break;
        case Outcome::Nothing:
            QVERIFY(m_fixture->urls.urls.isEmpty());
            QCOMPARE(modal, nullptr);
            break;
        }
        // Any window a command opens must block the whole application, not only the main window.
        if (modal)
            QCOMPARE(modal->windowModality(), Qt::ApplicationModal);

        // No command touches the boxes or the page.
        QCOMPARE(editor->toPlainText(), QStringLiteral("{loop $data $r}\n{/loop}"));
        // Checking both anchor and position also shows that the selection kept its direction.
        QCOMPARE(editor->textCursor().anchor(), 3);
        QCOMPARE(editor->textCursor().position(), 9);
        QCOMPARE(lineBox->text(), QStringLiteral("10"));
        QCOMPARE(lineBox->cursorPosition(), 1);
        QCOMPARE(lineBox->hasSelectedText(), false);
        QCOMPARE(m_fixture->window->tabs()->currentIndex(), pageBefore);
        // Only a window that opens takes the focus away.
        if (!modal && way != Way::Click)
            QTRY_COMPARE(QApplication::focusWidget(), focused);
    }

private:
    // Held in an optional so that init and cleanup can build and drop a fixture around each test
    // function.
    std::optional<WindowFixture> m_fixture;
};

// QTEST_MAIN starts a full application, which the widgets need.
QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
