#pragma once

#include "infowindow.h"

namespace tessavel::menubar {

// "关于Tessavel": name, version, what the program does, who supports it.
class AboutWindow final : public InfoWindow
{
    Q_OBJECT

public:
    AboutWindow();

    // Builds a new window and shows it modal to the whole program.
    static AboutWindow *openNew();
};

} // namespace tessavel::menubar
