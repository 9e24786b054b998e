#pragma once

#include <QColor>
#include <QPoint>

#include <optional>

namespace tessavel {

// What the colour picker reads from the desktop. Either read may fail, and
// then gives nothing; the picker decides what a failure shows.
class ScreenReader
{
public:
    virtual ~ScreenReader() = default;

    // The mouse cursor, in screen coordinates.
    virtual std::optional<QPoint> cursorPosition() = 0;
    // The colour of one screen pixel, the point in screen coordinates.
    virtual std::optional<QColor> pixelAt(QPoint screenPoint) = 0;
};

} // namespace tessavel
