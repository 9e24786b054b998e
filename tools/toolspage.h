#pragma once

#include "pagecontext.h"

namespace tessavel {
class UrlOpener;
}

namespace tessavel::tools {

class ColourPicker;

// "小工具": the colour picker's panel, which picker fills from now on, and
// the template encoding converter's panel, whose window opens its backup
// folder through urls.
void buildToolsPage(const PageContext &context, ColourPicker &picker, UrlOpener &urls);

} // namespace tessavel::tools
