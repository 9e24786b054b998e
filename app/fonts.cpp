#include "fonts.h"

#include <QStringList>

namespace tessavel::fonts {

namespace {

QStringList songFamilies()
{
    return {
        QStringLiteral("宋体"),
        QStringLiteral("SimSun"),
        QStringLiteral("NSimSun"),
        // Same advance widths as the faces above (Latin half, CJK full
        // width), so captions fit where the form placed them.
        QStringLiteral("AR PL UMing CN"),
        // Qt falls back along this list glyph by glyph: the Noto faces
        // supply the GBK characters that UMing lacks.
        QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("Noto Sans CJK SC"),
    };
}

} // namespace

QFont song(qreal pointSize)
{
    QFont font;
    font.setFamilies(songFamilies());
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont songPixels(int pixelSize)
{
    QFont font;
    font.setFamilies(songFamilies());
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace tessavel::fonts

#include <QApplication>

namespace tessavel::fonts {

void applyDefaultGuiFont()
{
    // The form was laid out for a 12-pixel Song face, whose CJK glyphs are
    // 12 pixels wide; a wider sans face would cut captions short.
    QApplication::setFont(songPixels(12));
}

} // namespace tessavel::fonts
