#pragma once

#include "pagecontext.h"

namespace tessavel::catalogue {

// "列表标签": the declared controls, and the two paged-list generators
// wired to their boxes.
void buildListTagsPage(const PageContext &context);

} // namespace tessavel::catalogue
