/*
 * Formats a colour as a caption of prefix plus six upper-case hex digits, red first.
 */
#include "colourvalue.h"

#include <QStringView>

namespace tessavel {

namespace {

// The high nibble goes first; the mask keeps the index within 0..15, so 200 (0xC8) gives "C8".
void appendTwoHexDigits(QString &out, int component)
{
    static constexpr QStringView kDigits = u"0123456789ABCDEF";
    out.append(kDigits[(component >> 4) & 0xF]);
    out.append(kDigits[component & 0xF]);
}

} // namespace

QString colourValueCaption(ColourComponents components)
{
    static constexpr QStringView kPrefix = u"当前颜色值：#";
    QString caption;
    caption.reserve(kPrefix.size() + 6);
    caption.append(kPrefix);
    appendTwoHexDigits(caption, components.red);
    appendTwoHexDigits(caption, components.green);
    appendTwoHexDigits(caption, components.blue);
    return caption;
}

} // namespace tessavel
