#include "catalogue_pages.h"

namespace tessavel::catalogue {

void buildGlobalTagsPage(const PageContext &) {}
void buildListTagsPage(const PageContext &) {}
void buildContentTagsPage(const PageContext &) {}
void buildFunctionTagsPage(const PageContext &) {}

} // namespace tessavel::catalogue
