#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace tessavel::fonts {

namespace {

// The Song chain, best first.
QStringList songChain()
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

// The chain without the faces this machine lacks. Asking the font
// matcher for a family that is not installed costs a full run of the
// system's alias rules at every lookup (on Linux, fontconfig's), so the
// absent names go by an exact look into the installed families, not by
// QFontDatabase::hasFamily(), which runs the same matching again.
const QStringList &installedSongChain()
{
    static const QStringList chain = [] {
        const QStringList installed = QFontDatabase::families();
        QStringList present;
        for (const QString &family : songChain()) {
            if (installed.contains(family, Qt::CaseInsensitive))
                present.append(family);
        }
        return present;
    }();
    return chain;
}

QFont songFace()
{
    QFont font;
    font.setFamilies(installedSongChain());
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

QStringList songFamilies()
{
    return installedSongChain();
}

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
