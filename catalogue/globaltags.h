#pragma once

#include "formdecl.h"

#include <span>

namespace tessavel::catalogue {

// Page "全局标签": the frames "全局调用" and "首页调用" with their title
// labels and tag buttons, each frame declared before its children. The
// link buttons 超级按钮20 and 超级按钮22 carry a command, not a snippet.
std::span<const ControlDecl> globalTagsControls();

} // namespace tessavel::catalogue
