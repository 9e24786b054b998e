#pragma once

#include "pagecontext.h"

#include <QStringView>

#include <span>

namespace tessavel {

class UrlOpener;

namespace tools {
class ColourPicker;
}

// What the main window owns and some page shows.
struct PageParts
{
    tools::ColourPicker &picker;
    UrlOpener &urls;
};

// One tab page: its caption, its tooltip in the tab tooltips' mark-up, and
// what fills it.
struct PageDecl
{
    QStringView caption;
    QStringView tooltip;
    void (*build)(const PageContext &context, const PageParts &parts);
};

// The nine pages in tab order.
std::span<const PageDecl> pageTable();

} // namespace tessavel
