#pragma once

#include "formbuilder.h"

class QWidget;

namespace tessavel {

// What a page builder is given: its page (children are placed relative to
// the tab control's top-left corner) and where its buttons' clicks go.
struct PageContext
{
    QWidget *page;
    FormTargets targets;
};

} // namespace tessavel
