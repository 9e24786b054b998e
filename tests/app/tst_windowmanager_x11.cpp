// The three windows under a real window manager on a 1920x1080 screen:
// where their outer frames stand, which title-bar actions the manager
// offers, drag anywhere through the manager's own move, and the modal About
// window holding the main window. Frames are measured with the X tools, not
// through Qt. Built once per manager: TESSAVEL_WINDOW_MANAGER names the one
// the test runs under (openbox, xfwm4), whose frames differ in size and
// which differ in what they make of the Motif hints.

#include "aboutwindow.h"
#include "contactwindow.h"
#include "desktoptesting.h"
#include "tabcontrol.h"
#include "testsupport.h"
#include "x11probe.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTabBar>

#include <string_view>

using namespace tessavel;
using namespace tessavel::testing;

namespace {

constexpr std::string_view expectedManager = TESSAVEL_WINDOW_MANAGER;

// openbox gives every resizable window a maximise button and every normal
// window a minimise button whatever the Motif hints say; it honours them
// only for size and move. xfwm4 takes the buttons from the hints.
constexpr bool managerHonoursMotifFunctions = expectedManager != "Openbox";

enum class Info { About, Contact };

// The frame stands still for a moment: the manager has placed the window
// and Qt has answered with whatever move it makes.
std::optional<QRect> settledFrame(const QWidget *window)
{
    std::optional<QRect> last;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(100);
        const std::optional<QRect> now = outerFrame(window);
        if (now && last && *now == *last && now->width() > window->width())
            return now;
        last = now;
    }
    return std::nullopt;
}

// The frame and the manager's extents (left, right, top, bottom), which
// differ from one manager to the next.
QString describe(const QWidget *window, const QRect &r)
{
    const QMargins e = frameExtents(window).value_or(QMargins());
    return QStringLiteral("frame %1,%2 %3x%4, extents %5,%6,%7,%8")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(e.left())
        .arg(e.right())
        .arg(e.top())
        .arg(e.bottom());
}

bool centredWithinOnePixel(const QRect &frame, const QRect &area)
{
    // Compared doubled, so that a half pixel counts exactly.
    const QPoint doubledFrame(2 * frame.x() + frame.width(), 2 * frame.y() + frame.height());
    const QPoint doubledArea(2 * area.x() + area.width(), 2 * area.y() + area.height());
    const QPoint off = doubledFrame - doubledArea;
    return qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2;
}

} // namespace

Q_DECLARE_METATYPE(Info)

class WindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindowCentredByOuterFrame();
    void infoWindowCentredByOuterFrame_data();
    void infoWindowCentredByOuterFrame();
    void titleBarActions_data();
    void titleBarActions();
    void labelDragMovesThroughTheWindowManager();
    void clickOnMainWindowDoesNothingWhileAboutIsOpen();

private:
    QWidget *openInfo(Info kind);

    std::unique_ptr<WindowFixture> m_fixture;
};

void WindowManagerTest::initTestCase()
{
    // The expectations below depend on which manager this is.
    QCOMPARE(windowManagerName(), QString::fromUtf8(expectedManager.data(), qsizetype(expectedManager.size())));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080));
}

void WindowManagerTest::init()
{
    // The pointer on the screen's far corner: the start screen is the one
    // under it.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
}

void WindowManagerTest::cleanup()
{
    QVERIFY(closeModalWindow());
    m_fixture.reset();
}

QWidget *WindowManagerTest::openInfo(Info kind)
{
    m_fixture->window->runCommand(kind == Info::About ? Command::OpenAbout : Command::AskForHelp);
    QWidget *window = QApplication::activeModalWidget();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void WindowManagerTest::mainWindowCentredByOuterFrame()
{
    const std::optional<QRect> frame = settledFrame(m_fixture->window.get());
    QVERIFY2(frame, "the window manager never framed the main window");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString described = describe(m_fixture->window.get(), *frame);
    qInfo("main window: %s, area %dx%d", qPrintable(described), area.width(), area.height());
    QVERIFY2(centredWithinOnePixel(*frame, area), qPrintable(described));
    // Qt's idea of the frame agrees with the manager's.
    QCOMPARE(m_fixture->window->frameGeometry(), *frame);
}

void WindowManagerTest::infoWindowCentredByOuterFrame_data()
{
    QTest::addColumn<Info>("kind");
    QTest::newRow("about") << Info::About;
    QTest::newRow("contact") << Info::Contact;
}

void WindowManagerTest::infoWindowCentredByOuterFrame()
{
    QFETCH(Info, kind);
    QWidget *window = openInfo(kind);
    QVERIFY(window);
    const std::optional<QRect> frame = settledFrame(window);
    QVERIFY2(frame, "the window manager never framed the window");
    const QString described = describe(window, *frame);
    qInfo("%s", qPrintable(described));
    QVERIFY2(centredWithinOnePixel(*frame, QGuiApplication::primaryScreen()->availableGeometry()),
             qPrintable(described));
}

void WindowManagerTest::titleBarActions_data()
{
    QTest::addColumn<std::optional<Info>>("kind");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("main window: minimise and close") << std::optional<Info>() << true << true;
    QTest::newRow("about: close only") << std::optional<Info>(Info::About) << false << false;
    QTest::newRow("contact: close only") << std::optional<Info>(Info::Contact) << false << false;
}

void WindowManagerTest::titleBarActions()
{
    QFETCH(std::optional<Info>, kind);
    QFETCH(bool, resizable);
    QFETCH(bool, minimise);
    QWidget *window = kind ? openInfo(*kind) : m_fixture->window.get();
    QVERIFY(window);
    QVERIFY(settledFrame(window));

    // What the window asks for, in the Motif hints that window managers
    // read for a window's buttons: flags, functions, decorations.
    enum : quint32 { Functions = 1, Decorations = 2 };
    enum : quint32 { FuncResize = 2, FuncMove = 4, FuncMinimise = 8, FuncMaximise = 16, FuncClose = 32 };
    enum : quint32 { DecorTitle = 8, DecorMenu = 16, DecorMinimise = 32, DecorMaximise = 64 };
    const QList<quint32> motif = numberList(window, QStringLiteral("_MOTIF_WM_HINTS"));
    QVERIFY(motif.size() >= 3);
    QCOMPARE(motif[0] & (Functions | Decorations), quint32(Functions | Decorations));
    QCOMPARE(motif[1] & (FuncMove | FuncClose | FuncMinimise | FuncMaximise),
             quint32(FuncMove | FuncClose | (minimise ? quint32(FuncMinimise) : 0u)));
    QCOMPARE(motif[2] & (DecorTitle | DecorMenu | DecorMinimise | DecorMaximise),
             quint32(DecorTitle | DecorMenu | (minimise ? quint32(DecorMinimise) : 0u)));

    // What the manager grants.
    const QStringList actions = atomList(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    qInfo("%s", qPrintable(actions.join(u' ')));
    QVERIFY(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
    QVERIFY(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")));
    QCOMPARE(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), resizable);
    if (!minimise && !managerHonoursMotifFunctions)
        QEXPECT_FAIL("", "openbox offers minimise on every normal window", Continue);
    QCOMPARE(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), minimise);
    if (resizable && !managerHonoursMotifFunctions)
        QEXPECT_FAIL("", "openbox offers maximise on every resizable window", Continue);
    QVERIFY(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"))
            && !actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")));
}

void WindowManagerTest::labelDragMovesThroughTheWindowManager()
{
    MainWindow *window = m_fixture->window.get();
    const std::optional<QRect> before = settledFrame(window);
    QVERIFY(before);
    auto *label = m_fixture->find<QLabel>(QStringLiteral("标签20"));
    QVERIFY(label);
    const QPoint press = label->mapToGlobal(QPoint(3, 3));
    const QPoint travel(-120, 70);

    xdotool({QStringLiteral("mousemove"), QString::number(press.x()), QString::number(press.y())});
    QTest::qWait(150);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(300);
    // The manager's move, not one by hand: the program holds no grab.
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    // In steps, as a hand moves.
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = press + travel * step / 4;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(80);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    const std::optional<QRect> after = settledFrame(window);
    QVERIFY(after);
    QCOMPARE(after->topLeft() - before->topLeft(), travel);
    QCOMPARE(after->size(), before->size());
}

void WindowManagerTest::clickOnMainWindowDoesNothingWhileAboutIsOpen()
{
    MainWindow *window = m_fixture->window.get();
    QVERIFY(settledFrame(window));
    QPointer<QWidget> about = openInfo(Info::About);
    QVERIFY(about);
    QVERIFY(settledFrame(about));

    QTabBar *bar = window->tabs()->tabBar();
    const QPoint onTab = bar->mapToGlobal(bar->tabRect(1).center());
    QVERIFY2(!about->frameGeometry().contains(onTab), "the About window covers the tab");
    xdotool({QStringLiteral("mousemove"), QString::number(onTab.x()), QString::number(onTab.y())});
    QTest::qWait(100);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(500);
    QCOMPARE(window->tabs()->currentIndex(), 0);
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), about.data());

    // Once About is gone the same click turns the page.
    about->close();
    QTRY_VERIFY(!about || !about->isVisible());
    QTest::qWait(200);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTRY_COMPARE(window->tabs()->currentIndex(), 1);
}

QTEST_MAIN(WindowManagerTest)
#include "tst_windowmanager_x11.moc"
