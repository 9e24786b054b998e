#include "reference_pages.h"

namespace tessavel::reference {

void buildParameterListPage(const PageContext &) {}
void buildGetTagExamplesPage(const PageContext &) {}
void buildTutorialPage(const PageContext &) {}

} // namespace tessavel::reference
