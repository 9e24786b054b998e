#include "systemscreenreader.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace tessavel::tools {

namespace {

// A Wayland compositor lets no client see the desktop: there is no global
// cursor position (QCursor::pos() is only where the pointer last left one
// of our own windows) and no screen grab.
bool desktopIsHidden()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace

std::optional<QPoint> SystemScreenReader::cursorPosition()
{
    if (desktopIsHidden() || !QGuiApplication::primaryScreen())
        return std::nullopt;
    return QCursor::pos();
}

std::optional<QColor> SystemScreenReader::pixelAt(QPoint screenPoint)
{
    if (desktopIsHidden())
        return std::nullopt;
    QScreen *screen = QGuiApplication::screenAt(screenPoint);
    if (!screen)
        return std::nullopt;
    // One logical pixel, addressed relative to its own screen. Above 100%
    // scale it comes back as a block of device pixels; the first one stands
    // for it.
    const QPoint onScreen = screenPoint - screen->geometry().topLeft();
    const QPixmap grabbed = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1);
    const QImage pixel = grabbed.toImage();
    if (pixel.isNull())
        return std::nullopt;
    return pixel.pixelColor(0, 0);
}

} // namespace tessavel::tools
