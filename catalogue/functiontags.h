#pragma once

#include "formdecl.h"

#include <span>

namespace tessavel::catalogue {

// Page 5 "功能标签": one frame with two reminders that fit any kind of page.
std::span<const ControlDecl> functionTagsControls();

} // namespace tessavel::catalogue
