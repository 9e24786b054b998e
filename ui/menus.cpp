/*
 * Builds the menu bar from a table, with one menu per title and one action per command. Each
 * action is added both to its menu and to the window, and every trigger of an action calls
 * runCommand with that entry's command.
 */
#include "menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace tessavel {

void appendMenus(QMenuBar *bar, QWidget *window, std::span<const MenuTitle> titles,
                 const std::function<void(Command)> &runCommand)
{
    for (const MenuTitle &title : titles) {
        QMenu *menu = bar->addMenu(title.caption.toString());
        // The object name is the caption with leading and trailing spaces removed, so padding in
        // the shown caption does not reach the name.
        menu->setObjectName(title.caption.trimmed().toString());
        for (const MenuCommand &entry : title.commands) {
            auto *action = new QAction(entry.caption.toString(), window);
            action->setObjectName(entry.id.toString());
            if (!entry.shortcut.isEmpty()) {
                // PortableText reads the shortcut in its English spelling whatever the locale.
                // WindowShortcut lets it fire anywhere in the window.
                action->setShortcut(QKeySequence(entry.shortcut.toString(), QKeySequence::PortableText));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            const Command command = entry.command;
            // The lambda holds its own copies of runCommand and command, so it still works after
            // this function returns. Passing window as the context ends the connection when the
            // window is destroyed.
            QObject::connect(action, &QAction::triggered, window, [runCommand, command] { runCommand(command); });
            window->addAction(action);
            menu->addAction(action);
        }
    }
}

} // namespace tessavel
