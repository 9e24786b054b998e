#pragma once

class QMainWindow;

namespace tessavel::windows {

// Appends the menus after "  文件  ", gives every drop-down menu the menu
// skin and connects the link buttons of the first page, which must already
// be built.
void installMenus(QMainWindow *window);

} // namespace tessavel::windows
