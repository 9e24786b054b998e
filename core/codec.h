#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tessavel {

// The byte encodings a template can be in, as far as this program cares.
enum class Encoding { Utf8, Gbk, Gb18030 };

// A strict decode: either every byte became a character, or ok is false and
// errorOffset is the first byte that did not. A truncated last character is
// an error, never silently dropped.
struct DecodeResult
{
    bool ok = false;
    QString text;
    qsizetype errorOffset = -1;
};

// A strict encode: either every character has bytes in the target, or ok is
// false and unmappableIndex is the first character (UTF-16 index) that has
// none. Never a silent '?'.
struct EncodeResult
{
    bool ok = false;
    QByteArray bytes;
    qsizetype unmappableIndex = -1;
};

// Where bytes become text and back. On Linux Qt's converters do it (through
// ICU); on Windows the system code pages do, and a code page the system lacks
// is reported as unavailable rather than guessed at.
class Codec
{
public:
    virtual ~Codec() = default;

    virtual bool isAvailable(Encoding encoding) const = 0;
    virtual DecodeResult decode(Encoding encoding, QByteArrayView bytes) const = 0;
    virtual EncodeResult encode(Encoding encoding, QStringView text) const = 0;
};

// The platform's codec.
const Codec &systemCodec();

} // namespace tessavel
