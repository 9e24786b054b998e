#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace {

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

class FirstPaintWatcher final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The frame is on screen once this paint has been flushed.
            QTimer::singleShot(0, [] {
                bool ok = false;
                long long start = qgetenv("BENCH_START_NS").toLongLong(&ok);
                if (!ok)
                    start = nowNs();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                    + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
                std::printf("first_frame_ms=%.2f peak_rss_kb=%ld cpu_ms=%.2f\n", (nowNs() - start) / 1e6,
                            usage.ru_maxrss, cpuMs);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void reportFirstFrameAndQuit(QWidget *window)
{
    window->installEventFilter(new FirstPaintWatcher(window));
}
