#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace tessavel {

// The screen a window opens on: the one under the pointer, or the primary
// screen.
QScreen *startScreen();

// Moves window so that a frame of frameSize (title bar and border included)
// stands in the middle of the available area of screen, by default the
// start screen. Every window of the program opens so.
void centreOnScreen(QWidget *window, QSize frameSize, QScreen *screen = nullptr);

// Shows window centred by its outer frame on the start screen. A window
// manager reports the frame only after the window is mapped, so the window
// is centred again each time the frame it reports changes; a move by the
// user keeps the frame and is left alone. Under Wayland the compositor
// places every window and no client may, so nothing is moved there.
void showCentredByFrame(QWidget *window);

// Whether the platform lets a program place its own windows.
bool windowsPlaceThemselves();

} // namespace tessavel
