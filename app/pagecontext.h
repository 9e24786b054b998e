#pragma once

class QWidget;

namespace tessavel {

class OutputEditor;

// What a page builder is given: its page (children are placed relative to
// the tab control's top-left corner), the output editor it writes into and
// the main window that owns everything.
struct PageContext
{
    QWidget *page;
    OutputEditor *editor;
    QWidget *window;
};

} // namespace tessavel
