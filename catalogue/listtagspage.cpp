#include "catalogue_pages.h"

namespace tessavel::catalogue {

void buildListTagsPage(const PageContext &) {}

} // namespace tessavel::catalogue
