/*
 * Declares the function that builds the collection page from a page context.
 */
#pragma once

#include "pagecontext.h"

namespace tessavel::collection {

void buildCollectionPage(const PageContext &context); // "采集参数"

} // namespace tessavel::collection
