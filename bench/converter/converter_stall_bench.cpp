// Plans and converts a tree through the converter's window, as a user
// would, and reports the longest gap between ticks of a 5 ms timer on the
// window's thread: how long the window could not answer at worst.
//
// converter_stall_bench TREE [utf-8|gbk]

#include "conversionwindow.h"
#include "urlopener.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <cstdio>

using namespace tessavel;
using namespace tessavel::converter;

namespace {

class NoUrls final : public UrlOpener
{
public:
    void open(const QUrl &) override {}
};

struct StallWatch
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;

    void tick()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    void restart()
    {
        clock.restart();
        last = 0;
        longest = 0;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: converter_stall_bench TREE [utf-8|gbk]\n");
        return 2;
    }
    const QString tree = QString::fromLocal8Bit(argv[1]);
    const Encoding target = argc > 2 && QByteArrayView(argv[2]) == "gbk" ? Encoding::Gbk : Encoding::Utf8;
    NoUrls urls;
    ConversionWindow window(urls);
    StallWatch watch;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { watch.tick(); });
    ticker.start(5);

    QSignalSpy planned(&window, &ConversionWindow::planShown);
    QElapsedTimer phase;
    phase.start();
    watch.restart();
    window.showPlanFor({tree}, target);
    planned.wait(600000);
    // Filling the rows happens on the window's thread, on purpose: count it.
    std::printf("plan: %lld ms, %lld files, longest event-loop stall %lld ms\n", phase.elapsed(),
                static_cast<long long>(window.plan().entries.size()), watch.longest);

    QSignalSpy finished(&window, &ConversionWindow::runFinished);
    QPushButton *start = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("开始转换"))
            start = button;
    }
    phase.restart();
    watch.restart();
    start->click();
    finished.wait(600000);
    std::printf("run: %lld ms, %lld converted, longest event-loop stall %lld ms\n", phase.elapsed(),
                static_cast<long long>(window.lastReport().count(FileOutcome::Converted)), watch.longest);
    return 0;
}
