#include "catalogue_pages.h"

namespace tessavel::catalogue {

void buildContentTagsPage(const PageContext &) {}

} // namespace tessavel::catalogue
