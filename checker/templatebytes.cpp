#include "templatebytes.h"

#include <QStringDecoder>

namespace tessavel::checker {

namespace {

// A strict decode: the decoder must report no error, and a character it
// made up (U+FFFD) or a private-use one (how GB18030 maps byte pairs that
// GBK leaves unassigned) means the bytes were not meant as that encoding.
std::optional<QString> strictDecode(QStringDecoder decoder, QByteArrayView bytes)
{
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = text[i].isHighSurrogate() && i + 1 < text.size()
                             ? QChar::surrogateToUcs4(text[i], text[i + 1])
                             : text[i].unicode();
        if (c == 0xFFFD || QChar::category(c) == QChar::Other_PrivateUse)
            return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<QString> decodeTemplateBytes(QByteArrayView bytes)
{
    QByteArrayView body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    if (std::optional<QString> utf8 = strictDecode(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless), body))
        return utf8;
    // Qt's converters know GB18030 through ICU, by name only.
    return strictDecode(QStringDecoder("GB18030", QStringDecoder::Flag::Stateless), bytes);
}

} // namespace tessavel::checker
