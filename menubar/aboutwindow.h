#pragma once

#include "infowindow.h"

namespace tessavel::menubar {

// "关于Tessavel": name, version, what the program does, who supports it.
class AboutWindow final : public InfoWindow
{
    Q_OBJECT

public:
    AboutWindow();
};

} // namespace tessavel::menubar
