#include "windowplacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tessavel {

void centreOnScreen(QWidget *window, QSize frameSize)
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), frameSize);
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft()); // a window's position is its frame's corner
}

} // namespace tessavel
