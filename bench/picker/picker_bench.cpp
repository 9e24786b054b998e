// What one tick of the colour picker costs, next to a full-screen grab, and
// whether its memory or open file descriptors grow over many ticks.
//
// Usage: picker_bench [ticks]   (default 100000; run.sh starts the X server)

#include "backgroundfill.h"
#include "colourpicker.h"
#include "cursorpoint.h"
#include "mainwindow.h"
#include "processusage.h"
#include "startup.h"
#include "systemdesktop.h"
#include "systemscreenreader.h"
#include "tabcontrol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace tessavel;

namespace {

constexpr QRect kOrangeTile(1000, 600, 120, 120);
constexpr QRect kBlueTile(1000, 800, 120, 120);

// The system reader, except that the cursor it reports alternates between
// the two tiles, so that every tick sees a new colour and repaints label
// and swatch. The real cursor is still read, for its cost.
class AlternatingCursorReader final : public ScreenReader
{
public:
    std::optional<QPoint> cursorPosition() override
    {
        m_system.cursorPosition();
        m_onOrange = !m_onOrange;
        return m_onOrange ? kOrangeTile.center() : kBlueTile.center();
    }
    std::optional<QColor> pixelAt(QPoint screenPoint) override { return m_system.pixelAt(screenPoint); }
    bool screenReadable() override { return m_system.screenReadable(); }
    void pickColour(PickDone done) override { m_system.pickColour(std::move(done)); }

private:
    tools::SystemScreenReader m_system;
    bool m_onOrange = false;
};

std::unique_ptr<QWidget> showTile(const QRect &geometry, const QColor &colour)
{
    auto tile = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    tile->setGeometry(geometry);
    tools::fillBackground(tile.get(), colour);
    tile->show();
    return tile;
}

bool waitUntilExposed(QWidget *widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed())) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
    return true;
}

// The median time of one call, in microseconds. Single calls rather than
// batch means, so that a stall of the shared X server skews nothing.
double microsecondsPerCall(const std::function<void()> &call, int calls)
{
    std::vector<double> times;
    times.reserve(calls);
    QElapsedTimer timer;
    for (int i = 0; i < calls; ++i) {
        timer.start();
        call();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + calls / 2, times.end());
    return times[calls / 2];
}

void printUsage(long ticks, const bench::ProcessUsage &usage, std::optional<qint64> serverRss)
{
    std::printf("after %7ld ticks: VmRSS %7lld KiB, open fds %3d", ticks,
                static_cast<long long>(usage.rssKiB), usage.openFds);
    if (serverRss)
        std::printf(", X server VmRSS %7lld KiB", static_cast<long long>(*serverRss));
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != u"xcb") {
        std::fputs("picker_bench: needs an X server (QT_QPA_PLATFORM=xcb); use run.sh\n", stderr);
        return 1;
    }
    const long totalTicks = argc > 1 ? std::max(100L, std::atol(argv[1])) : 100000L;

    setUpApplication();
    SystemDesktop desktop;
    AlternatingCursorReader reader;
    CursorPoint cursorPoint;
    MainWindow window({desktop.clipboard, desktop.urls, reader}, cursorPoint);
    window.move(0, 0);
    window.show();
    window.tabs()->setCurrentIndex(7); // "小工具"
    const auto orange = showTile(kOrangeTile, QColor(255, 128, 0));
    const auto blue = showTile(kBlueTile, QColor(0, 64, 255));
    if (!waitUntilExposed(&window) || !waitUntilExposed(orange.get()) || !waitUntilExposed(blue.get())) {
        std::fputs("picker_bench: windows never became visible\n", stderr);
        return 1;
    }

    // The benchmark drives the ticks itself, as fast as they go.
    auto *picker = window.findChild<tools::ColourPicker *>();
    picker->timer()->stop();
    auto *valueLabel = window.findChild<QLabel *>(QStringLiteral("标签24"));
    const auto tickAndRepaint = [picker] {
        picker->sampleScreenColour();
        QCoreApplication::processEvents();
    };

    // Growth first, on a fresh process: usage after 100 ticks and at a few
    // later points up to the last tick.
    struct Snapshot
    {
        long ticks;
        bench::ProcessUsage usage;
        std::optional<qint64> serverRss;
    };
    std::vector<Snapshot> snapshots;
    long ticksDone = 0;
    for (long checkpoint : {100L, 1000L, 10000L, totalTicks}) {
        if (checkpoint > totalTicks || (!snapshots.empty() && checkpoint <= snapshots.back().ticks))
            continue;
        for (; ticksDone < checkpoint; ++ticksDone)
            tickAndRepaint();
        snapshots.push_back({ticksDone, bench::ownUsage(), bench::displayServerRssKiB()});
    }

    tools::SystemScreenReader system;
    const double cursorRead = microsecondsPerCall([&system] { system.cursorPosition(); }, 5000);
    const QPoint onOrange = kOrangeTile.center();
    const double pixelRead = microsecondsPerCall([&system, onOrange] { system.pixelAt(onOrange); }, 5000);
    const double handlerOnly = microsecondsPerCall([picker] { picker->sampleScreenColour(); }, 5000);
    const double withRepaint = microsecondsPerCall(tickAndRepaint, 5000);
    QScreen *screen = QGuiApplication::primaryScreen();
    const double fullGrab = microsecondsPerCall([screen] { screen->grabWindow(0); }, 101);

    const QSize screenSize = screen->size();
    std::printf("screen %dx%d, depth %d, Qt %s\n", screenSize.width(), screenSize.height(),
                screen->depth(), qVersion());
    // A grab that failed would show white: then the numbers mean nothing.
    const QString caption = valueLabel->text();
    if (caption != u"当前颜色值：#FF8000" && caption != u"当前颜色值：#0040FF") {
        std::fprintf(stderr, "picker_bench: the picker read %s, not a tile\n", caption.toUtf8().constData());
        return 1;
    }
    std::printf("cursor read:                 %8.1f us\n", cursorRead);
    std::printf("one-pixel read:              %8.1f us\n", pixelRead);
    std::printf("one tick, handler only:      %8.1f us\n", handlerOnly);
    std::printf("one tick, handler + repaint: %8.1f us\n", withRepaint);
    std::printf("full-screen grab:            %8.1f us\n", fullGrab);
    std::printf("full grab / tick:            %8.1f x (handler only), %.1f x (with repaint)\n",
                fullGrab / handlerOnly, fullGrab / withRepaint);
    for (const Snapshot &snapshot : snapshots)
        printUsage(snapshot.ticks, snapshot.usage, snapshot.serverRss);
    const Snapshot &first = snapshots.front();
    const Snapshot &last = snapshots.back();
    std::printf("growth %ld -> %ld: VmRSS %+lld KiB, open fds %+d", first.ticks, last.ticks,
                static_cast<long long>(last.usage.rssKiB - first.usage.rssKiB),
                last.usage.openFds - first.usage.openFds);
    if (first.serverRss && last.serverRss)
        std::printf(", X server VmRSS %+lld KiB", static_cast<long long>(*last.serverRss - *first.serverRss));
    std::printf("\n");
    return 0;
}
