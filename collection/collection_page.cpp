#include "collection_page.h"

namespace tessavel::collection {

void buildCollectionPage(const PageContext &) {}

} // namespace tessavel::collection
