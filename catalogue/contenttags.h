#pragma once

#include "formdecl.h"

#include <span>

namespace tessavel::catalogue {

// Page "内容标签": the frames "文章模型" and "下载模型" with their title
// labels and tag buttons, each frame declared before its children.
std::span<const ControlDecl> contentTagsControls();

} // namespace tessavel::catalogue
