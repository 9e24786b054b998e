/*
 * Makes an Esc action that calls close on window; the action is parented to window and added to
 * it.
 */
#include "escapecloses.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace tessavel {

QAction *addEscapeCloses(QWidget *window)
{
    auto *action = new QAction(window);
    action->setObjectName(QStringLiteral("escapeCloses"));
    action->setShortcut(QKeySequence(Qt::Key_Escape));
    // Esc fires from any focused control in this window, not from other windows.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, &QWidget::close);
    window->addAction(action);
    return action;
}

} // namespace tessavel
