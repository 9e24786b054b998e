#pragma once

namespace tessavel {

// Whether a windowing platform can be reached. Checked before the toolkit
// starts, so that a machine with no display gets one clear line instead of
// the toolkit's abort.
bool displayAvailable();

// Prints that line (and how to run under a virtual X server); returns the
// exit status.
int explainMissingDisplay();

// Names the application for the desktop and installs the rules that every
// window follows. Once, after QApplication and before the first window.
void setUpApplication();

} // namespace tessavel
