#pragma once

#include <QString>
#include <QtGlobal>

namespace tessavel {

// A screen colour as the picker handles it: 32 bits with red in bits 0-7,
// green in bits 8-15 and blue in bits 16-23, i.e.
// red + green * 256 + blue * 65536. The top byte carries no colour.
using ColourValue = quint32;

// What a failed pixel read yields: every bit set. It splits into
// 255, 255, 255, so a failed read shows as white.
inline constexpr ColourValue kFailedPixelValue = 0xFFFFFFFFu;

struct ColourComponents
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend constexpr bool operator==(const ColourComponents &, const ColourComponents &) = default;
};

constexpr ColourComponents splitColourValue(ColourValue value)
{
    return {
        int(value & 0xFFu),
        int((value & 0xFF00u) >> 8),
        int((value & 0xFF0000u) >> 16),
    };
}

// Components must lie in 0..255, as splitColourValue gives them.
constexpr ColourValue combineColourValue(ColourComponents components)
{
    return ColourValue(components.red) + ColourValue(components.green) * 256u
        + ColourValue(components.blue) * 65536u;
}

// "当前颜色值：#RRGGBB", two upper-case hexadecimal digits per component.
QString colourValueCaption(ColourComponents components);

} // namespace tessavel
