#include "tools_page.h"

namespace tessavel::tools {

void buildToolsPage(const PageContext &, CursorPoint &) {}

} // namespace tessavel::tools
