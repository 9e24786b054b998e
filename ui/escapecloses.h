#pragma once

class QAction;
class QWidget;

namespace tessavel {

// Esc closes window, from any control in it (step 3 of the keyboard rule).
// Returned so that the window can show it nowhere; it lives in window.
QAction *addEscapeCloses(QWidget *window);

} // namespace tessavel
