#pragma once

#include "formdecl.h"

#include <span>

namespace tessavel::catalogue {

// Page 2 "列表标签": the article-list frame above, the download-list frame
// below, each with a paged-list generator and a few variable buttons.
std::span<const ControlDecl> listTagsControls();

// One paged-list generator on the page: its button and the two boxes it
// reads at the click.
struct PagedListControls
{
    ControlHandle<ControlKind::PushButton> button;
    ControlHandle<ControlKind::LineEdit> entriesPerPageBox; // N
    ControlHandle<ControlKind::LineEdit> groupSizeBox;      // M
};

// The article list (按钮3) and the download list (按钮4). Both run the same
// generator, so equal box texts give equal code.
std::span<const PagedListControls> pagedListControls();

} // namespace tessavel::catalogue
