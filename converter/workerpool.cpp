#include "workerpool.h"

#include <QThread>
#include <thread>
#include <vector>

namespace tessavel::converter {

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
    for (int t = 1; t < threads && t < count; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
}

} // namespace tessavel::converter
