/*
 * Fills the content-tags page with its declared frames, labels and tag buttons, nothing more.
 */
#include "catalogue_pages.h"

#include "contenttags.h"
#include "formbuilder.h"

namespace tessavel::catalogue {

void buildContentTagsPage(const PageContext &context)
{
    buildControls(context.page, contentTagsControls(), context.editor);
}

} // namespace tessavel::catalogue
