#pragma once

namespace tessavel {

// What holds for every window of the program, set once on the application
// before the first window: the default GUI font (the Song chain at 12
// pixels), menu shortcuts before the focused control, drag anywhere for the
// windows that turn it on, and the watch on user input that hides the tab
// tooltips. Idempotent.
void installApplicationRules();

} // namespace tessavel
