#include "fonts.h"

#include <QApplication>
#include <QStringList>

namespace tessavel::fonts {

namespace {

QFont songFace()
{
    QFont font;
    font.setFamilies({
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
    });
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

QFont song(qreal pointSize)
{
    QFont font = songFace();
    font.setPointSizeF(pointSize);
    return font;
}

QFont songPixels(int pixelSize)
{
    QFont font = songFace();
    font.setPixelSize(pixelSize);
    return font;
}

void applyDefaultGuiFont()
{
    // The form was laid out for a 12-pixel Song face, whose CJK glyphs are
    // 12 pixels wide; a wider sans face would cut captions short.
    QApplication::setFont(songPixels(12));
}

} // namespace tessavel::fonts
