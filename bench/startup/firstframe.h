#pragma once

// Reports, on stdout, the time from the process's start (the runner passes
// its clock in BENCH_START_NS) to the first frame that window painted, the
// peak resident memory and the CPU time spent so far, then quits.

class QWidget;

void reportFirstFrameAndQuit(QWidget *window);
