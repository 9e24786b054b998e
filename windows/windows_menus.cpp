#include "windows_menus.h"

namespace tessavel::windows {

void installMenus(QMainWindow *) {}

} // namespace tessavel::windows
