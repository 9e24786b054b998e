/*
 * Gives buildTutorialPage a body that adds nothing to the page.
 */
#include "reference_pages.h"

namespace tessavel::reference {

void buildTutorialPage(const PageContext &) {}

} // namespace tessavel::reference
