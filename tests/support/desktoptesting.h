#pragma once

// Window handling that the GUI tests share.

class QWidget;

namespace tessavel::testing {

// Shows window and makes it the active one, as a click on it would; under
// the tests' X server no window manager does that.
bool showActive(QWidget *window);

// Closes whatever modal window is open and waits until it is gone.
bool closeModalWindow();

} // namespace tessavel::testing
