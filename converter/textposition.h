#pragma once

#include "codec.h"

#include <QByteArrayView>
#include <QStringView>

namespace tessavel::converter {

// Where something is in a file, as an editor shows it: both count from 1,
// the column in characters.
struct TextPosition
{
    qsizetype line = 0;
    qsizetype column = 0;
};

// The position of a UTF-16 index in a decoded text.
TextPosition positionInText(QStringView text, qsizetype index);

// The position of a byte in a file that failed to decode: the line by its
// line feeds, the column by the characters before it on that line, read as
// `encoding` as far as they go.
TextPosition positionOfByte(QByteArrayView bytes, qsizetype offset, Encoding encoding);

} // namespace tessavel::converter
