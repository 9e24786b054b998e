#pragma once

#include <QtGlobal>
#include <atomic>
#include <functional>

namespace tessavel::converter {

// Runs job(0) ... job(count - 1) on `threads` threads (0: as many as there
// are cores, at most four), each taking the next index when done with the last; so no
// more than that many files are held in memory at once. Stops handing out
// indexes once cancel is set.
// Work that mostly waits on the disk (each replaced file is synced) asks
// for more threads than cores: the file system then commits several
// files' syncs together.
void runInParallel(qsizetype count, const std::function<void(qsizetype)> &job, const std::atomic<bool> *cancel,
                   int threads = 0);

// Lets every other thread of the program (the window's above all) go
// first; for the thread that starts a run from the window. The command
// line keeps its threads at its own priority.
void lowerThisThreadsPriority();

} // namespace tessavel::converter
