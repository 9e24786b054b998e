#pragma once

#include <QFont>
#include <QStringList>

namespace tessavel::fonts {

// "宋体" first; where it is missing, the Song-style CJK faces that the
// Makefile installs, which together cover all of GBK. A fixed chain, so the
// face never depends on the user's locale; only the faces that are
// installed are named.
QStringList songFamilies();
QFont song(qreal pointSize);
QFont songPixels(int pixelSize);

// The default GUI font of every window: the Song chain at 12 pixels.
void applyDefaultGuiFont();

} // namespace tessavel::fonts
