#include "catalogue_pages.h"

namespace tessavel::catalogue {

void buildFunctionTagsPage(const PageContext &) {}

} // namespace tessavel::catalogue
