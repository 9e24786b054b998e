/*
 * Fills the function-tags page with its one frame, its title label and two reminder buttons.
 */
#include "catalogue_pages.h"
#include "functiontags.h"

#include "formbuilder.h"

namespace tessavel::catalogue {

void buildFunctionTagsPage(const PageContext &context)
{
    buildControls(context.page, functionTagsControls(), context.editor);
}

} // namespace tessavel::catalogue
