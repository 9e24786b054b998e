/*
 * Centres windows by their outer frame. showCentredByFrame attaches one FrameCentring per window,
 * marked by a dynamic property. That object re-centres on every Show or Move whose frame margins
 * differ from the last ones it saw. centreOnScreen does the centring, and does nothing where the
 * platform name starts with "wayland".
 */
#include "windowplacement.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace tessavel {

namespace {

QMargins marginsBetween(const QRect &outer, const QRect &inner)
{
    // Each margin is positive where the outer frame extends beyond the inner geometry on that
    // side.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Re-centres its window whenever the window manager's frame around it
// changes, on the screen it started on.
class FrameCentring final : public QObject
{
public:
    FrameCentring(QWidget *window, QScreen *screen)
        : QObject(window)
        , m_window(window)
        , m_screen(screen)
    {
        window->installEventFilter(this);
    }

    void place()
    {
        const QMargins margins = marginsBetween(m_window->frameGeometry(), m_window->geometry());
        // Margins are zero before the window manager reports a frame. When, say, a top margin of
        // 30 appears, the window is re-centred once. A later move that keeps the same margins is
        // left where the user put it.
        if (m_placed && margins == m_margins)
            return;
        m_placed = true;
        m_margins = margins;
        // The start screen may have gone meanwhile.
        centreOnScreen(m_window, m_window->size().grownBy(margins), m_screen ? m_screen.data() : nullptr);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Move))
            place();
        return false;
    }

private:
    QWidget *m_window;
    QPointer<QScreen> m_screen;
    QMargins m_margins;
    bool m_placed = false;
};

} // namespace

bool windowsPlaceThemselves()
{
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

QScreen *startScreen()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // The result can still be null if there is no primary screen; centreOnScreen checks for that.
    return screen ? screen : QGuiApplication::primaryScreen();
}

void centreOnScreen(QWidget *window, QSize frameSize, QScreen *screen)
{
    if (!windowsPlaceThemselves())
        return;
    if (!screen)
        screen = startScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), frameSize);
    // availableGeometry leaves out panels and docks, so the frame is centred in the usable area.
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft()); // a window's position is its frame's corner
}

void showCentredByFrame(QWidget *window)
{
    constexpr char kCentred[] = "tessavelCentredByFrame";
    // Once the property is set, later calls only show the window, so a window never gets a second
    // FrameCentring.
    if (windowsPlaceThemselves() && !window->property(kCentred).toBool()) {
        window->setProperty(kCentred, true);
        auto *centring = new FrameCentring(window, startScreen());
        centring->place();
    }
    window->show();
}

} // namespace tessavel
