#pragma once

class QMainWindow;
class QWidget;

namespace tessavel::windows {

// Appends the menus after "  文件  ", gives every drop-down menu the menu
// skin and connects the link buttons of the first page, which must already
// be built.
void installMenus(QMainWindow *window);

// Connects "[BUG反馈]" (超级按钮20) and "[问题求助]" (超级按钮22) where
// window holds them; a button that is missing is passed over.
void connectLinkButtons(QWidget *window);

} // namespace tessavel::windows
