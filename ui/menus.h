#pragma once

#include "command.h"

#include <QStringView>

#include <functional>
#include <span>

class QMenuBar;
class QWidget;

namespace tessavel {

// One command of a drop-down menu.
struct MenuCommand
{
    QStringView caption;
    QStringView shortcut; // portable text such as "Ctrl+Q"; empty for none
    Command command;
    QStringView id;       // the action's objectName, for accessibility and tests
};

// One title of the menu bar with its commands, in display order.
struct MenuTitle
{
    QStringView caption;
    std::span<const MenuCommand> commands;
};

// Appends the titles to bar; each action runs its command through
// runCommand. Actions are owned by window, so that their shortcuts work
// window-wide and win over the focused control.
void appendMenus(QMenuBar *bar, QWidget *window, std::span<const MenuTitle> titles,
                 const std::function<void(Command)> &runCommand);

} // namespace tessavel
