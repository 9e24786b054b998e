#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace tessavel {

// Plain concatenation, left to right, nothing between the pieces.
inline QString joinText(std::initializer_list<QStringView> pieces)
{
    qsizetype size = 0;
    for (QStringView piece : pieces)
        size += piece.size();
    QString out;
    out.reserve(size);
    for (QStringView piece : pieces)
        out.append(piece);
    return out;
}

} // namespace tessavel
