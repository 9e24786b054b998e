#pragma once

#include "pagecontext.h"

#include <QString>

namespace tessavel::tools {

class ColourPicker;

// "小工具": the colour picker's panel, which picker fills from now on, and
// the converter notice.
void buildToolsPage(const PageContext &context, ColourPicker &picker);

// The converter notice as the form holds it: two lines joined by CR LF. The
// label shows it on one line.
QString converterNotice();

} // namespace tessavel::tools
