#include "windowscodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <climits>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tessavel {

namespace {

constexpr UINT kCodePageGb18030 = 54936;

// The longest character of any of the encodings, in bytes (GB18030's four-
// byte form); also the longest UTF-8 sequence.
constexpr int kLongestCharacter = 4;

// -- UTF-8 ------------------------------------------------------------------

// Offset of the first byte that does not start a well-formed UTF-8
// sequence, or -1. Qt's decoder would report that something went wrong
// but not where, and the caller wants to point at the byte.
qsizetype firstInvalidUtf8Byte(QByteArrayView bytes)
{
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = at(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length;
        // The ranges of the second byte keep out overlong forms, surrogates
        // and code points beyond U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        if (i + length > size)
            return i;
        if (at(i + 1) < low || at(i + 1) > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF)
                return i;
        }
        i += length;
    }
    return -1;
}

// UTF-16 index of the first surrogate without its other half, or -1. No
// encoding has bytes for one.
qsizetype firstUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (ch.isSurrogate())
            return i;
    }
    return -1;
}

DecodeResult decodeUtf8(QByteArrayView bytes)
{
    DecodeResult result;
    result.errorOffset = firstInvalidUtf8Byte(bytes);
    if (result.errorOffset >= 0)
        return result;
    // A byte order mark is kept as U+FEFF, so that encoding the text again
    // gives back the same bytes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    result.text = decoder.decode(bytes);
    result.ok = !decoder.hasError();
    return result;
}

EncodeResult encodeUtf8(QStringView text)
{
    EncodeResult result;
    result.unmappableIndex = firstUnpairedSurrogate(text);
    if (result.unmappableIndex >= 0)
        return result;
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    result.bytes = encoder.encode(text);
    result.ok = !encoder.hasError();
    return result;
}

// -- Windows code pages -----------------------------------------------------

// MB_ERR_INVALID_CHARS makes the system refuse rather than put U+FFFD in
// place of bytes it cannot read. Returns false on any refusal.
bool systemDecode(UINT codePage, const char *bytes, int size, QString *text)
{
    if (size == 0) {
        text->clear();
        return true;
    }
    const int needed = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
    if (needed <= 0)
        return false;
    text->resize(needed);
    const int written = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, size,
                                            reinterpret_cast<wchar_t *>(text->data()), needed);
    if (written <= 0)
        return false;
    text->resize(written);
    // The user-defined areas of GBK decode to private-use characters, and
    // no template means them: as on Linux, such bytes do not count as text.
    for (const QChar c : std::as_const(*text)) {
        if (c.unicode() == 0xFFFD || (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF))
            return false;
    }
    return true;
}

// The system never fails on a character the code page lacks: it writes the
// default character, or with best fit a look-alike ('a' for 'ä'). Best fit
// is turned off and the used-default flag is the only sign of a loss.
// GB18030 has bytes for every character, and Windows allows neither flag
// nor default character for it; a failure there is the only sign.
bool systemEncode(UINT codePage, const wchar_t *text, int size, QByteArray *bytes)
{
    if (size == 0) {
        bytes->clear();
        return true;
    }
    const bool fullCoverage = codePage == kCodePageGb18030;
    const DWORD flags = fullCoverage ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL *usedDefaultOut = fullCoverage ? nullptr : &usedDefault;
    const int needed = WideCharToMultiByte(codePage, flags, text, size, nullptr, 0, nullptr, usedDefaultOut);
    if (needed <= 0 || usedDefault)
        return false;
    bytes->resize(needed);
    const int written = WideCharToMultiByte(codePage, flags, text, size, bytes->data(), needed,
                                            nullptr, usedDefaultOut);
    if (written <= 0 || usedDefault)
        return false;
    bytes->resize(written);
    return true;
}

// The system says only that a conversion failed, not where. Walk the bytes
// one character at a time: the shortest run that converts on its own is
// the next character, and where none up to the longest does, that byte is
// the first one the code page cannot read (a truncated last character
// included).
qsizetype firstUndecodableByte(UINT codePage, QByteArrayView bytes)
{
    QString scratch;
    qsizetype i = 0;
    while (i < bytes.size()) {
        int length = 0;
        const int longest = int(std::min<qsizetype>(kLongestCharacter, bytes.size() - i));
        for (int k = 1; k <= longest && length == 0; ++k) {
            if (systemDecode(codePage, bytes.data() + i, k, &scratch))
                length = k;
        }
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

// The same for encoding: a character (a surrogate pair is one) at a time.
qsizetype firstUnencodableIndex(UINT codePage, QStringView text)
{
    QByteArray scratch;
    for (qsizetype i = 0; i < text.size();) {
        const int length = (text[i].isHighSurrogate() && i + 1 < text.size()
                            && text[i + 1].isLowSurrogate()) ? 2 : 1;
        if (!systemEncode(codePage, reinterpret_cast<const wchar_t *>(text.utf16() + i), length,
                          &scratch))
            return i;
        i += length;
    }
    return -1;
}

// A code page can be listed and still be refused by the converters (a
// system without its tables), so both are asked: a plain 'A' must come
// through each way.
bool probe(UINT codePage)
{
    if (!IsValidCodePage(codePage))
        return false;
    QString text;
    QByteArray bytes;
    const wchar_t letter = L'A';
    return systemDecode(codePage, "A", 1, &text) && text == QStringLiteral("A")
        && systemEncode(codePage, &letter, 1, &bytes) && bytes == "A";
}

} // namespace

WindowsCodec::WindowsCodec(WindowsCodePages codePages)
    : m_codePages(codePages)
    , m_gbkAvailable(probe(codePages.gbk))
    , m_gb18030Available(probe(codePages.gb18030))
{
}

bool WindowsCodec::isAvailable(Encoding encoding) const
{
    switch (encoding) {
    case Encoding::Utf8:
        return true;
    case Encoding::Gbk:
        return m_gbkAvailable;
    case Encoding::Gb18030:
        return m_gb18030Available;
    }
    return false;
}

unsigned WindowsCodec::codePageOf(Encoding encoding) const
{
    return encoding == Encoding::Gb18030 ? m_codePages.gb18030 : m_codePages.gbk;
}

DecodeResult WindowsCodec::decode(Encoding encoding, QByteArrayView bytes) const
{
    if (encoding == Encoding::Utf8)
        return decodeUtf8(bytes);
    DecodeResult result;
    if (!isAvailable(encoding))
        return result;
    const UINT codePage = codePageOf(encoding);
    if (bytes.size() <= INT_MAX && systemDecode(codePage, bytes.data(), int(bytes.size()), &result.text)) {
        result.ok = true;
        return result;
    }
    result.text.clear();
    result.errorOffset = firstUndecodableByte(codePage, bytes);
    return result;
}

EncodeResult WindowsCodec::encode(Encoding encoding, QStringView text) const
{
    if (encoding == Encoding::Utf8)
        return encodeUtf8(text);
    EncodeResult result;
    if (!isAvailable(encoding))
        return result;
    // The system would turn a lone surrogate into the default character or
    // drop it, depending on the version; it is never text.
    result.unmappableIndex = firstUnpairedSurrogate(text);
    if (result.unmappableIndex >= 0)
        return result;
    const UINT codePage = codePageOf(encoding);
    if (text.size() <= INT_MAX
        && systemEncode(codePage, reinterpret_cast<const wchar_t *>(text.utf16()), int(text.size()),
                        &result.bytes)) {
        result.ok = true;
        return result;
    }
    result.bytes.clear();
    result.unmappableIndex = firstUnencodableIndex(codePage, text);
    return result;
}

const Codec &systemCodec()
{
    static const WindowsCodec codec;
    return codec;
}

} // namespace tessavel
