/*
 * Builds the global-tags page from its declared table into the page and editor.
 */
#include "catalogue_pages.h"

#include "formbuilder.h"
#include "globaltags.h"

namespace tessavel::catalogue {

void buildGlobalTagsPage(const PageContext &context)
{
    buildControls(context.page, globalTagsControls(), context.editor);
}

} // namespace tessavel::catalogue
