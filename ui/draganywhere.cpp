/*
 * One application-wide event filter turns left presses on eligible widgets into window moves.
 * Windows opt in through a dynamic property that enable sets, and plain widgets join through
 * markSurface; isDragSurface reads both. A press first asks the platform for a system move; if
 * that is refused, the filter remembers the window and the press offset, grabs the mouse, and
 * moves the window on each move event until the release.
 */
#include "draganywhere.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QWidget>
#include <QWindow>

namespace tessavel {

namespace {

// Dynamic properties, so any QWidget can be marked without subclassing.
constexpr char kEnabledProperty[] = "tessavelDragAnywhere";
constexpr char kSurfaceProperty[] = "tessavelDragSurface";

} // namespace

void DragAnywhere::install()
{
    // The static pointer makes install idempotent; the filter is a child of the application object
    // and lives as long as it.
    static DragAnywhere *filter = nullptr;
    if (filter)
        return;
    filter = new DragAnywhere(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void DragAnywhere::enable(QWidget *window)
{
    window->setProperty(kEnabledProperty, true);
}

void DragAnywhere::markSurface(QWidget *widget)
{
    widget->setProperty(kSurfaceProperty, true);
}

bool DragAnywhere::isDragSurface(const QWidget *widget)
{
    // Read on the top-level window, so enabling it covers every child. The button check comes
    // before the surface property, so a button marked as a surface still keeps its presses.
    if (!widget || !widget->window()->property(kEnabledProperty).toBool())
        return false;
    if (qobject_cast<const QAbstractButton *>(widget))
        return false;
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QGroupBox *>(widget)
        || widget->property(kSurfaceProperty).toBool();
}

bool DragAnywhere::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !isDragSurface(widget))
            return false;
        QWidget *window = widget->window();
        QWindow *handle = window->windowHandle();
        // When the window manager accepts the move, the press is consumed and nothing more is
        // tracked.
        if (handle && handle->startSystemMove())
            return true;
        m_manualWindow = window;
        // Example: press at global (500,300) with the frame at (400,250) gives (100,50); a move to
        // (520,310) puts the frame at (420,260).
        m_pressOffset = mouse->globalPosition().toPoint() - window->frameGeometry().topLeft();
        // The grab keeps move and release events coming to this widget even when the pointer
        // leaves it.
        widget->grabMouse();
        return true;
    }
    case QEvent::MouseMove:
        // QPointer: if the window is destroyed mid-drag this becomes null and events pass through.
        if (m_manualWindow && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
            const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            m_manualWindow->move(global - m_pressOffset);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_manualWindow && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_manualWindow = nullptr;
            widget->releaseMouse();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace tessavel
