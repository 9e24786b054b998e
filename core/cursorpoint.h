#pragma once

#include <QtGlobal>

namespace tessavel {

// The mouse cursor's last sampled screen position. Created zeroed at
// start-up; only the colour picker writes and reads it.
struct CursorPoint
{
    qint32 x = 0;
    qint32 y = 0;
};

} // namespace tessavel
