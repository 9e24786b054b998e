#pragma once

#include <QtGlobal>
#include <atomic>
#include <functional>

namespace tessavel::converter {

// Runs job(0) ... job(count - 1) on as many threads as there are cores (at
// most four), each taking the next index when done with the last; so no
// more than that many files are held in memory at once. Stops handing out
// indexes once cancel is set.
void runInParallel(qsizetype count, const std::function<void(qsizetype)> &job, const std::atomic<bool> *cancel);

} // namespace tessavel::converter
