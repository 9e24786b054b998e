#include "catalogue_pages.h"

namespace tessavel::catalogue {

void buildGlobalTagsPage(const PageContext &) {}

} // namespace tessavel::catalogue
