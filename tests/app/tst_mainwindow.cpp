// The main window's frame as a user meets it, found by form name.

#include "fonts.h"
#include "mainwindowlayout.h"
#include "pagechecks.h"
#include "tabcontrol.h"
#include "testsupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTextCursor>

using namespace tessavel;
using namespace tessavel::testing;

// Each test builds its own WindowFixture and finds controls by their form names. Only tests that
// check visibility, focus or geometry show the window first. The fixture's clipboard records what
// the copy button wrote.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void caption();
    void clientArea();
    void tabs();
    void framePlacement();
    void statusBar();
    void copyTakesTheWholeText();
    void copyOfEmptyEditor();
    void clearButton();
    void refreshChangesNothing();
    void quitClosesAfterTheHandler();
    void escapeCloses();
};

void MainWindowTest::caption()
{
    WindowFixture f;
    const QString title = f.window->windowTitle();
    // Only the title's prefix, suffix and overall length are checked.
    QVERIFY(title.startsWith(QStringLiteral("Tessavel V2.0 Final Power by ")));
    QVERIFY(title.endsWith(QStringLiteral(" - Ombrecht")));
    QVERIFY(title.size() > 40);
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.window->windowIcon().isNull());
    // The icon must offer both 16×16 and 24×24 sizes.
    QVERIFY(f.window->windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(f.window->windowIcon().availableSizes().contains(QSize(24, 24)));
}

void MainWindowTest::clientArea()
{
    WindowFixture f;
    f.window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Once shown, the client area measures 752×457.
    QCOMPARE(f.window->centralWidget()->size(), QSize(752, 457));
    // Resizing moves nothing above the status bar.
    const QRect editorBefore = f.editor()->geometry();
    f.window->resize(900, 700);
    QTRY_COMPARE(f.window->size(), QSize(900, 700));
    // After a resize to 900×700, the editor and the tab control keep their rectangles: the
    // controls sit at fixed places rather than following the window size.
    QCOMPARE(f.editor()->geometry(), editorBefore);
    QCOMPARE(f.find(QStringLiteral("高级选择夹1"))->geometry(), QRect(0, 0, 752, 240));
}

void MainWindowTest::tabs()
{
    WindowFixture f;
    auto *tabs = f.find<TabControl>(QStringLiteral("高级选择夹1"));
    QVERIFY(tabs);
    const QStringList captions{
        QStringLiteral("全局标签"), QStringLiteral("列表标签"), QStringLiteral("内容标签"),
        QStringLiteral("采集参数"), QStringLiteral("功能标签"), QStringLiteral("参数列表"),
        QStringLiteral("GET标签示例"), QStringLiteral("小工具"), QStringLiteral("视频教程"),
    };
    // These tooltip texts are the markup that tooltipMarkup returns, with the red written as a
    // <color=red> tag.
    const QStringList tooltips{
        QStringLiteral("<b>全局标签</b>"), QStringLiteral("<b>列表标签</b>"),
        QStringLiteral("<b>内容标签</b>"), QStringLiteral("<b>采集参数</b>"),
        QStringLiteral("<b>功能标签</b>"), QStringLiteral("<b>参数列表</b>"),
        QStringLiteral("<b>GET标签</b>"), QStringLiteral("<b>小工具</b>"),
        QStringLiteral("<b><color=red>视频教程</color></b>"),
    };
    QCOMPARE(tabs->count(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(tabs->tabBar()->tabText(i), captions[i]);
        QCOMPARE(tabs->tooltipMarkup(i), tooltips[i]);
        // Qt's own tooltip stays off: the tab tooltip has its own timing.
        QVERIFY(tabs->tabBar()->tabToolTip(i).isEmpty());
        // Every page has the same rectangle as the tab control.
        QCOMPARE(tabs->page(i)->geometry(), QRect(0, 0, 752, 240));
    }
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabBar()->font().pixelSize(), 12);
    QVERIFY(!tabs->tabBar()->font().bold());
    // The tab font is 12 px, not bold, in the families that fonts::songFamilies gives.
    QCOMPARE(tabs->tabBar()->font().families(), fonts::songFamilies());

    // Only the selected page is shown.
    f.window->show();
    f.selectPage(u"GET标签示例");
    QVERIFY(f.page(u"GET标签示例")->isVisible());
    QVERIFY(!f.page(u"全局标签")->isVisible());
}

void MainWindowTest::framePlacement()
{
    WindowFixture f;
    // verifyDeclaredControls checks the central widget's controls against layout::kFrameControls.
    verifyDeclaredControls(f.window->centralWidget(), layout::kFrameControls);
    QCOMPARE(f.editor()->parentWidget(), f.window->centralWidget());
    // The editor starts at y 240, just below the 240-px-high tab control.
    QCOMPARE(f.editor()->geometry(), QRect(0, 240, 408, 182));
    // The logo lies over the rules panel but belongs to the window.
    QCOMPARE(f.find(QStringLiteral("图片框6"))->parentWidget(), f.window->centralWidget());
}

void MainWindowTest::statusBar()
{
    WindowFixture f;
    auto *bar = f.find<QStatusBar>(QStringLiteral("状态条1"));
    QVERIFY(bar);
    QVERIFY(!bar->isSizeGripEnabled());
    // The status bar runs from y 437 to 457, the bottom of the 752×457 client area.
    QCOMPARE(bar->geometry(), QRect(0, 437, 751, 20));
    const int rightEdges[] = {230, 530, 740};
    for (int i = 0; i < 3; ++i) {
        auto *pane = f.find<QLabel>(QStringLiteral("状态条1.%1").arg(i + 1));
        QVERIFY(pane);
        // Adding 1 to right() gives the exclusive edge, so the first pane ends at x 230.
        QCOMPARE(pane->geometry().right() + 1, rightEdges[i]);
        QCOMPARE(pane->frameShadow(), QFrame::Sunken);
        QCOMPARE(pane->toolTip(), pane->text());
    }
    QCOMPARE(f.find<QLabel>(QStringLiteral("状态条1.1"))->text(), QStringLiteral("生成代码"));
    QCOMPARE(f.find<QLabel>(QStringLiteral("状态条1.2"))->text(),
             QStringLiteral("不断挑战极限，突破技术巅峰"));
    const QString third = f.find<QLabel>(QStringLiteral("状态条1.3"))->text();
    // The third pane holds exactly one fullwidth colon. section(…, 1) takes the part after it, and
    // that part must appear in the window title.
    QCOMPARE(third.count(u'：'), 1);
    QVERIFY(f.window->windowTitle().contains(third.section(u'：', 1)));
}

void MainWindowTest::copyTakesTheWholeText()
{
    WindowFixture f;
    // The text is inserted with CR LF line breaks.
    f.editor()->insertAtCaret(u"首页\r\n{$title}\r\n");
    QTextCursor cursor = f.editor()->textCursor();
    cursor.setPosition(1);
    // Characters 1 to 3 are selected, to show that copying ignores the selection and also keeps
    // it.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    f.editor()->setTextCursor(cursor);

    f.find<QPushButton>(QStringLiteral("按钮1"))->click();

    // Exactly one copy is recorded, and it holds the whole text.
    QCOMPARE(f.clipboard.texts, QStringList{QStringLiteral("首页\r\n{$title}\r\n")});
    QCOMPARE(f.editor()->textCursor().selectionStart(), 1);
    QCOMPARE(f.editor()->textCursor().selectionEnd(), 3);
    QCOMPARE(f.editor()->crlfText(), QStringLiteral("首页\r\n{$title}\r\n"));
}

void MainWindowTest::copyOfEmptyEditor()
{
    WindowFixture f;
    f.find<QPushButton>(QStringLiteral("按钮1"))->click();
    // An empty editor still copies: one empty string is recorded, not nothing.
    QCOMPARE(f.clipboard.texts, QStringList{QString()});
}

void MainWindowTest::clearButton()
{
    WindowFixture f;
    f.editor()->insertAtCaret(u"a\r\nb");
    QTextCursor cursor = f.editor()->textCursor();
    // The caret sits at the end after the insert, so keeping the anchor selects back to position
    // 1. Clearing must drop the text and put the caret at 0.
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    f.editor()->setTextCursor(cursor);
    f.find<QPushButton>(QStringLiteral("按钮2"))->click();
    QVERIFY(f.editor()->crlfText().isEmpty());
    QCOMPARE(f.editor()->textCursor().position(), 0);
}

void MainWindowTest::refreshChangesNothing()
{
    WindowFixture f;
    f.window->show();
    f.selectPage(u"采集参数");
    f.editor()->insertAtCaret(u"keep");
    // The action is found by its object name, "refresh".
    QAction *refresh = f.window->findChild<QAction *>(QStringLiteral("refresh"));
    QVERIFY(refresh);
    QCOMPARE(refresh->shortcut(), QKeySequence(Qt::Key_F5));
    refresh->trigger();
    QCOMPARE(f.editor()->crlfText(), QStringLiteral("keep"));
    // Refresh keeps the selected page and the open window.
    QVERIFY(f.page(u"采集参数")->isVisible());
    QVERIFY(f.window->isVisible());
}

void MainWindowTest::quitClosesAfterTheHandler()
{
    WindowFixture f;
    f.window->show();
    QAction *quit = f.window->findChild<QAction *>(QStringLiteral("quit"));
    QVERIFY(quit);
    QCOMPARE(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(quit->text(), QStringLiteral("退出"));
    quit->trigger();
    // The window is still visible when trigger() returns, and QTRY_VERIFY then waits for it to
    // close.
    QVERIFY(f.window->isVisible()); // still there while the handler runs
    QTRY_VERIFY(!f.window->isVisible());
    auto *menu = f.window->menuBar()->actions().value(0);
    QVERIFY(menu);
    // The first menu's caption has two spaces on each side.
    QCOMPARE(menu->text(), QStringLiteral("  文件  "));
}

void MainWindowTest::escapeCloses()
{
    WindowFixture f;
    f.window->show();
    // The test waits until the window is active, so the key click reaches the focused editor.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.editor()->setFocus();
    QTest::keyClick(f.editor(), Qt::Key_Escape);
    QTRY_VERIFY(!f.window->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
