#pragma once

#include "cursorpoint.h"
#include "pagecontext.h"

namespace tessavel::tools {

// "小工具": the colour picker, whose timer belongs to context.window and
// samples into cursorPoint, and the converter notice.
void buildToolsPage(const PageContext &context, CursorPoint &cursorPoint);

// The notice label shows its text on one line; this property keeps the
// text as the form holds it, line break included.
inline constexpr char kFormTextProperty[] = "formText";

} // namespace tessavel::tools
