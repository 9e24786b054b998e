#pragma once

class QMenuBar;

namespace tessavel::menubar {

// The drop-down menus of bar in a flat light-blue and orange scheme. Only
// the menus take the style: the bar itself and every other control keep
// the platform's look. Each menu takes it when it is first shown, so that
// start-up pays nothing for menus nobody has opened yet.
void applyMenuSkin(QMenuBar *bar);

} // namespace tessavel::menubar
