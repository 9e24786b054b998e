/*
 * Builds the menu bar from constant tables and finds its actions again by id. Each action is added
 * both to its menu and to the window with a window-wide shortcut, so its key works while the menu
 * is closed.
 */
#include "menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace tessavel {

void appendMenus(QMenuBar *bar, QWidget *window, std::span<const MenuTitle> titles)
{
    for (const MenuTitle &title : titles) {
        QMenu *menu = bar->addMenu(title.caption.toString());
        // The trimmed caption becomes the object name, so spaces around a title stay out of the
        // name.
        menu->setObjectName(title.caption.trimmed().toString());
        for (const MenuCommand &command : title.commands) {
            auto *action = new QAction(command.caption.toString(), window);
            action->setObjectName(command.id.toString());
            if (!command.shortcut.isEmpty()) {
                action->setShortcut(QKeySequence(command.shortcut.toString(), QKeySequence::PortableText));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            window->addAction(action);
            menu->addAction(action);
        }
    }
}

QAction *menuAction(QWidget *window, QStringView id)
{
    const auto actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->objectName() == id)
            return action;
    }
    return nullptr;
}

} // namespace tessavel
