#pragma once

// Reports, on stdout, the time from the process's start (the runner passes
// its clock in BENCH_START_NS) to the first frame that window painted, and
// the peak resident memory, then quits.

class QWidget;

void reportFirstFrameAndQuit(QWidget *window);
