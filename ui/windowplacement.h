#pragma once

#include <QSize>

class QWidget;

namespace tessavel {

// Moves window so that a frame of frameSize (title bar and border included)
// stands in the middle of the available area of the screen under the
// pointer, or of the primary screen. Every window of the program opens so.
void centreOnScreen(QWidget *window, QSize frameSize);

} // namespace tessavel
