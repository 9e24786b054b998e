#pragma once

#include <QStringView>

#include <span>

class QAction;
class QMenuBar;
class QWidget;

namespace tessavel {

// One command of a drop-down menu. id becomes the action's objectName, so
// that handlers are connected by name, apart from the table.
struct MenuCommand
{
    QStringView caption;
    QStringView shortcut; // portable text such as "Ctrl+Q"; empty for none
    QStringView id;
};

// One title of the menu bar with its commands, in display order.
struct MenuTitle
{
    QStringView caption;
    std::span<const MenuCommand> commands;
};

// Appends the titles to bar. Actions are owned by window, so that their
// shortcuts work window-wide and win over the focused control.
void appendMenus(QMenuBar *bar, QWidget *window, std::span<const MenuTitle> titles);

// The action named id in window, or nullptr.
QAction *menuAction(QWidget *window, QStringView id);

} // namespace tessavel
