#include "systemscreenreader.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#ifdef TESSAVEL_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace tessavel::tools {

namespace {

#ifdef TESSAVEL_HAVE_XCB
bool serverHasExtension(QStringView name)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    const QByteArray latin1 = name.toLatin1();
    xcb_connection_t *connection = x11->connection();
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, uint16_t(latin1.size()), latin1.constData()), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}
#endif

// Xwayland is an X server like any other until a grab: it has no picture
// of what the compositor shows, and every pixel comes back black. Newer
// servers say so through their own extension; all of them name their
// outputs after themselves.
bool onXwayland()
{
    if (QGuiApplication::platformName() != u"xcb")
        return false;
#ifdef TESSAVEL_HAVE_XCB
    if (serverHasExtension(u"XWAYLAND"))
        return true;
#endif
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen *screen) { return screen->name().startsWith(u"XWAYLAND"); });
}

// A Wayland compositor lets no client see the desktop: there is no global
// cursor position (QCursor::pos() is only where the pointer last left one
// of our own windows) and no screen grab.
bool desktopIsHidden()
{
    return QGuiApplication::platformName().startsWith(u"wayland") || onXwayland();
}

} // namespace

bool SystemScreenReader::screenReadable()
{
    if (!m_readable)
        m_readable = !desktopIsHidden();
    return *m_readable;
}

std::optional<QPoint> SystemScreenReader::cursorPosition()
{
    if (!screenReadable() || !QGuiApplication::primaryScreen())
        return std::nullopt;
    return QCursor::pos();
}

std::optional<QColor> SystemScreenReader::pixelAt(QPoint screenPoint)
{
    if (!screenReadable())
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

void SystemScreenReader::pickColour(PickDone done)
{
    // The portal's colour picker covers the whole screen; it needs no
    // window to stand over.
#ifdef TESSAVEL_HAVE_PORTAL
    m_portal.pick(QString(), std::move(done));
#else
    // No portal on this system (Windows, where the screen can always be
    // read and the pick is never offered); answered later all the same.
    QTimer::singleShot(0, [done = std::move(done)] { done({ColourPick::Outcome::NoPortal}); });
#endif
}

} // namespace tessavel::tools
