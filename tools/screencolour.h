#pragma once

#include "colourvalue.h"

#include <QColor>

namespace tessavel::tools {

// Between Qt's colours and the red-low colour values of the picker; alpha
// is dropped.
inline ColourValue colourValueOf(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    return combineColourValue({qRed(rgb), qGreen(rgb), qBlue(rgb)});
}

inline QColor colourOf(ColourValue value)
{
    const ColourComponents components = splitColourValue(value);
    return QColor(components.red, components.green, components.blue);
}

} // namespace tessavel::tools
