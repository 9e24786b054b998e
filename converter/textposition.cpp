/*
 * Turns an index in decoded text, or a byte offset in bytes that failed to decode, into a 1-based
 * line and column. Lines are counted by line feeds and columns by code points.
 */
#include "textposition.h"

#include <QStringDecoder>

namespace tessavel::converter {

namespace {

qsizetype codePoints(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair counts as one character, as an editor shows it; a lone surrogate also
        // counts as one.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

} // namespace

TextPosition positionInText(QStringView text, qsizetype index)
{
    index = std::clamp<qsizetype>(index, 0, text.size());
    const QStringView before = text.first(index);
    const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
    return {before.count(u'\n') + 1, codePoints(before.sliced(lineStart)) + 1};
}

TextPosition positionOfByte(QByteArrayView bytes, qsizetype offset, Encoding encoding)
{
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const QByteArrayView before = bytes.first(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const char *name = encoding == Encoding::Utf8 ? "UTF-8" : encoding == Encoding::Gbk ? "GBK" : "GB18030";
    // Only the current line's bytes are decoded, so bad bytes on earlier lines cannot shift the
    // column.
    const QByteArrayView line = before.sliced(lineStart);
    QStringDecoder decoder(name, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString lineText;
    if (decoder.isValid()) {
        lineText = decoder.decode(line);
    } else {
        // The Windows build's Qt has no GB codecs; the system's code page
        // reads the line there, and bytes it cannot read count one each.
        const DecodeResult decoded = systemCodec().decode(encoding, line);
        // When even that fails, Latin-1 maps each byte to one character, so every byte counts as
        // one column.
        lineText = decoded.ok ? decoded.text : QString::fromLatin1(line);
    }
    return {before.count('\n') + 1, codePoints(lineText) + 1};
}

} // namespace tessavel::converter
