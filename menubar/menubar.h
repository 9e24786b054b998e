#pragma once

#include "command.h"

#include <functional>

class QMainWindow;

namespace tessavel::menubar {

// Fills the window's menu bar, 超级菜单1: "  文件  ", "PHPCMS资源",
// "技术交流社区", "检查" and "帮助", in that order, with their shortcuts. Every
// command goes to runCommand. The drop-down menus wear the menu skin.
void installMenus(QMainWindow *window, const std::function<void(Command)> &runCommand);

} // namespace tessavel::menubar
