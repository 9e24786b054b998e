// Mouse behaviour of the main window under a real X server: drag anywhere
// and the tab tooltips.

#include "desktoptesting.h"
#include "tabcontrol.h"
#include "testsupport.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolTip>

using namespace tessavel;
using testing::WindowFixture;

// Each test gets a fresh WindowFixture in init, shown centred and made active. Cleanup hides any
// tooltip before it drops the fixture.
class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragOnSurfacesMovesTheWindow_data();
    void dragOnSurfacesMovesTheWindow();
    void pressOnButtonDoesNotMove();
    void tooltipOverTab_data();
    void tooltipOverTab();
    void keyPressHidesTheTooltipUntilThePointerMoves();
    void noTooltipOverEmptyHeader();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void FrameTest::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->window->showCentred();
    // The pointer and key tests rely on the window being active, so init fails if showActive does
    // not succeed.
    QVERIFY(testing::showActive(m_fixture->window.get()));
}

void FrameTest::cleanup()
{
    // QToolTip is application-wide. A tooltip left over from one test would skew the isVisible
    // checks of the next test.
    QToolTip::hideText();
    m_fixture.reset();
}

void FrameTest::dragOnSurfacesMovesTheWindow_data()
{
    // Each row names an object that m_fixture->find looks up; clientArea is the window background.
    QTest::addColumn<QString>("surface");
    QTest::newRow("label") << QStringLiteral("标签20");
    QTest::newRow("rules panel") << QStringLiteral("PhpCMS模板输出规则");
    QTest::newRow("picture box") << QStringLiteral("图片框6");
    QTest::newRow("background") << QStringLiteral("clientArea");
}

void FrameTest::dragOnSurfacesMovesTheWindow()
{
    QFETCH(QString, surface);
    QWidget *widget = m_fixture->find(surface);
    QVERIFY(widget);
    const QPoint start = m_fixture->window->pos();
    // Without a window manager the system move is refused; the window then
    // follows the pointer by hand.
    const QPoint press = surface == u"clientArea" ? QPoint(420, 430) : QPoint(3, 3);
    QTest::mousePress(widget, Qt::LeftButton, {}, press);
    // The move's global point lies 30 px right and 20 px down of the press, with the left button
    // still held. So the window is expected at start + (30, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(press), QPointF(widget->mapToGlobal(press) + QPoint(30, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, press);
    // QTRY_COMPARE allows the move to land after the events have been delivered.
    QTRY_COMPARE(m_fixture->window->pos(), start + QPoint(30, 20));
}

void FrameTest::pressOnButtonDoesNotMove()
{
    auto *copy = m_fixture->find<QPushButton>(QStringLiteral("按钮1"));
    const QPoint start = m_fixture->window->pos();
    QTest::mousePress(copy, Qt::LeftButton, {}, QPoint(3, 3));
    // The drag is 37 px each way, from (3, 3) to (40, 40), yet a button must not become a drag
    // surface.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(copy->mapToGlobal(QPoint(40, 40))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(copy, &move);
    QTest::mouseRelease(copy, Qt::LeftButton, {}, QPoint(3, 3));
    // The 100 ms wait gives any late move time to show before the position is compared.
    QTest::qWait(100);
    QCOMPARE(m_fixture->window->pos(), start);
    // No mouse grab may be left behind after the release.
    QVERIFY(QWidget::mouseGrabber() == nullptr);
}

void FrameTest::tooltipOverTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("html");
    // The tab column is a zero-based index, so 8 is the ninth page. Here the shown text uses a
    // span with a color style, while tooltipMarkup in the main window test holds a <color=red>
    // tag.
    QTest::newRow("page 9 bold red") << 8 << QStringLiteral("<b><span style=\"color:red\">视频教程</span></b>");
    QTest::newRow("page 7 bold, shorter than its caption") << 6 << QStringLiteral("<b>GET标签</b>");
}

void FrameTest::tooltipOverTab()
{
    QFETCH(int, tab);
    QFETCH(QString, html);
    QTabBar *bar = m_fixture->window->tabs()->tabBar();
    // The real pointer is moved onto the tab's centre, and the tooltip is given up to 3 s to
    // appear.
    QCursor::setPos(bar->mapToGlobal(bar->tabRect(tab).center()));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), html);
    // The caption itself stays plain text.
    QVERIFY(!bar->tabText(tab).contains(u'<'));
    // Moving the pointer hides it.
    QCursor::setPos(bar->mapToGlobal(bar->tabRect(tab).center() + QPoint(4, 1)));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 3000);
}

void FrameTest::keyPressHidesTheTooltipUntilThePointerMoves()
{
    QTabBar *bar = m_fixture->window->tabs()->tabBar();
    const QPoint onTab = bar->mapToGlobal(bar->tabRect(1).center());
    QCursor::setPos(onTab);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);

    // Shift alone types nothing, yet it hides the tooltip.
    QTest::keyClick(m_fixture->window.get(), Qt::Key_Shift);
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 3000);
    // Still resting on the tab: it stays hidden.
    QTest::qWait(1200);
    QVERIFY(!QToolTip::isVisible());

    // A 3 px move along the tab brings the tooltip back.
    QCursor::setPos(onTab + QPoint(3, 0));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
}

void FrameTest::noTooltipOverEmptyHeader()
{
    QTabBar *bar = m_fixture->window->tabs()->tabBar();
    // The rectangle is in tab bar coordinates, but the points below are mapped through the tab
    // control itself.
    const QRect last = bar->tabRect(bar->count() - 1);
    QWidget *tabs = m_fixture->window->tabs();
    // Right of the last tab, and on page content.
    for (const QPoint local : {QPoint(last.right() + 40, last.center().y()), QPoint(300, 150)}) {
        QCursor::setPos(tabs->mapToGlobal(local));
        // Each point waits 1.2 s before checking that no tooltip appeared.
        QTest::qWait(1200);
        QVERIFY(!QToolTip::isVisible());
    }
}

QTEST_MAIN(FrameTest)
#include "tst_frame_x11.moc"
