#pragma once

#include "infowindow.h"

namespace tessavel::menubar {

// "联系我们": how to reach the maker. No button; Esc or the title bar
// closes it.
class ContactWindow final : public InfoWindow
{
    Q_OBJECT

public:
    ContactWindow();
};

} // namespace tessavel::menubar
