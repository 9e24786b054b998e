#pragma once

#include "pagecontext.h"

namespace tessavel::collection {

// "采集参数": the declared controls, and the two filter-rule builders wired
// to their boxes.
void buildCollectionPage(const PageContext &context);

} // namespace tessavel::collection
