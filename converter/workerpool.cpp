#include "workerpool.h"

#include <QThread>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif
#include <thread>
#include <vector>

namespace tessavel::converter {

void lowerThisThreadsPriority()
{
#ifdef Q_OS_LINUX
    // Far below the thread that shows the progress: a window waiting for
    // the processor is a window that does not answer, and eight writing
    // threads only a little below it still outweigh it together. The
    // threads this one starts inherit the value.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
#endif
}

void runInParallel(qsizetype count, const std::function<void(qsizetype)> &job, const std::atomic<bool> *cancel,
                   int threads)
{
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        while (!(cancel && cancel->load(std::memory_order_relaxed))) {
            const qsizetype index = next.fetch_add(1);
            if (index >= count)
                return;
            job(index);
        }
    };
    if (threads <= 0)
        threads = std::clamp(QThread::idealThreadCount(), 1, 4);
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads && t < count; ++t) {
        helpers.emplace_back(work);
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
}

} // namespace tessavel::converter
