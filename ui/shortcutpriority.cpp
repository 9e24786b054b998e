#include "shortcutpriority.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace tessavel {

namespace {

bool windowHoldsShortcut(QWidget *window, const QKeySequence &sequence)
{
    // The window's actions: the ones it owns and the ones added to it.
    const QList<QAction *> actions = window->findChildren<QAction *>() + window->actions();
    for (QAction *action : actions) {
        if (action->isEnabled() && action->shortcuts().contains(sequence))
            return true;
    }
    return false;
}

} // namespace

void ShortcutPriority::install()
{
    static ShortcutPriority *filter = nullptr;
    if (filter)
        return;
    filter = new ShortcutPriority(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

bool ShortcutPriority::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence sequence(key->keyCombination());
    if (!windowHoldsShortcut(widget->window(), sequence))
        return false;
    // Not accepted: the shortcut map goes on and runs the action.
    event->ignore();
    return true;
}

} // namespace tessavel
