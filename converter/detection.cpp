/*
 * Works out how a file's bytes are encoded and decodes them to text. detectText tries the BOMs,
 * then NUL bytes for binary, then pure ASCII, and then full UTF-8 and GB decodes, each tried first
 * only where a cheap byte-shape scan allows it. A file valid both ways is marked ambiguous unless
 * its own charset declaration settles it. A file valid in neither is split into pieces to tell
 * mixed from broken, with a position and a message for the fault. decodeAs decodes with an
 * encoding the user forces.
 */
#include "detection.h"

#include "charsetdeclarations.h"

#include <QStringDecoder>

namespace tessavel::converter {

namespace {

// Pairs the BOM bytes with the kind they imply and the name QStringDecoder takes for the text
// after them.
struct Bom
{
    QByteArrayView bytes;
    SourceKind kind;
    const char *decoder;
};

// Longest first: a UTF-32 LE BOM begins like a UTF-16 LE one.
const Bom kBoms[] = {
    {QByteArrayView("\xFF\xFE\x00\x00", 4), SourceKind::Utf32, "UTF-32LE"},
    {QByteArrayView("\x00\x00\xFE\xFF", 4), SourceKind::Utf32, "UTF-32BE"},
    {QByteArrayView("\xEF\xBB\xBF", 3), SourceKind::Utf8, "UTF-8"},
    {QByteArrayView("\xFF\xFE", 2), SourceKind::Utf16, "UTF-16LE"},
    {QByteArrayView("\xFE\xFF", 2), SourceKind::Utf16, "UTF-16BE"},
};

// An empty view counts as ASCII.
bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Lead and trail bytes where UTF-8 wants them; says nothing of overlong
// forms or surrogates, which the decoder judges.
bool mayBeUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        // C2–DF lead two bytes, E0–EF three and F0–F4 four; C0, C1, F5–FF and a stray 80–BF give 0
        // and fail. E.g. E4 B8 AD passes as one three-byte sequence.
        const qsizetype length = b >= 0xF5 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        // A sequence cut short by the end of the file fails too.
        if (length == 0 || i + length > n)
            return false;
        for (qsizetype k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// GB18030 holds all of GBK. Where the system lacks it (Wine has no code
// page 54936) GBK alone reads the two-byte files, and a four-byte sequence
// fails there as it should, rather than being guessed at.
Encoding gbReading(const Codec &codec)
{
    return codec.isAvailable(Encoding::Gb18030) ? Encoding::Gb18030 : Encoding::Gbk;
}

// The same for GB18030's two- and four-byte shapes.
bool mayBeGb18030(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        // 80 and FF never lead, and a lead at the last byte has no partner.
        if (b == 0x80 || b == 0xFF || i + 1 >= n)
            return false;
        const unsigned char second = p[i + 1];
        // A digit as second byte means the four-byte form: third byte 81–FE and fourth a digit,
        // e.g. 81 30 81 30. Otherwise the second byte must be 40–FE except 7F, e.g. D6 D0.
        if (second >= 0x30 && second <= 0x39) {
            if (i + 3 >= n || p[i + 2] < 0x81 || p[i + 2] == 0xFF || p[i + 3] < 0x30 || p[i + 3] > 0x39)
                return false;
            i += 4;
        } else if (second >= 0x40 && second != 0x7F && second != 0xFF) {
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

// Steps over the byte after each lead of 81 or more, so a trail byte is not read as a lead. It
// returns at the first digit after a lead, which only the four-byte form has.
bool hasFourByteSequence(QByteArrayView bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x81)
            continue;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second >= 0x30 && second <= 0x39)
            return true;
        ++i;
    }
    return false;
}

// A file that is neither: cut at ASCII bytes that can never be the second
// byte of a GBK character (spaces, digits, punctuation below '@'); is every
// piece either clean UTF-8 or clean GBK? Then two editors wrote into it.
// Returns the offset of the first piece of the rarer kind, or -1 when the
// file is not mixed but broken.
qsizetype firstMixedRun(QByteArrayView bytes, const Codec &codec, bool *utf8Rarer)
{
    qsizetype utf8Count = 0, gbkCount = 0, firstUtf8 = -1, firstGbk = -1;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        bool wide = false;
        // A piece ends at a byte below 0x40; pieces with no byte at 0x80 or above are plain ASCII
        // and are skipped.
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x40) {
            wide = wide || static_cast<unsigned char>(bytes[end]) >= 0x80;
            ++end;
        }
        if (wide) {
            const QByteArrayView piece = bytes.sliced(start, end - start);
            qsizetype firstWide = start;
            // The offset given is the piece's first non-ASCII byte, where the foreign character
            // begins.
            while (static_cast<unsigned char>(bytes[firstWide]) < 0x80)
                ++firstWide;
            // UTF-8 is tried first, so a piece valid both ways counts as UTF-8.
            if (codec.decode(Encoding::Utf8, piece).ok) {
                ++utf8Count;
                if (firstUtf8 < 0)
                    firstUtf8 = firstWide;
            } else if (codec.decode(gbReading(codec), piece).ok) {
                ++gbkCount;
                if (firstGbk < 0)
                    firstGbk = firstWide;
            } else {
                // One piece valid in neither reading means broken, not mixed.
                return -1;
            }
        }
        // end + 1 steps over the separator; at the end of the view it leaves the loop.
        start = end + 1;
    }
    // Both kinds must appear. A tie counts UTF-8 as rarer; e.g. five GBK pieces and two UTF-8 ones
    // return the first UTF-8 piece.
    if (utf8Count == 0 || gbkCount == 0)
        return -1;
    *utf8Rarer = utf8Count <= gbkCount;
    return *utf8Rarer ? firstUtf8 : firstGbk;
}

DetectedText notText(QByteArrayView bytes, const Codec &codec, DecodeResult utf8, DecodeResult gb)
{
    DetectedText detected;
    bool utf8Rarer = false;
    const qsizetype mixedAt = firstMixedRun(bytes, codec, &utf8Rarer);
    if (mixedAt >= 0) {
        detected.kind = SourceKind::Mixed;
        detected.reason = DetectionReason::MixedRuns;
        // The position is counted in the majority's reading: GB for a GBK file, UTF-8 for a UTF-8
        // file.
        detected.problemAt = positionOfByte(bytes, mixedAt, utf8Rarer ? gbReading(codec) : Encoding::Utf8);
        detected.problem = utf8Rarer ? QStringLiteral("混有 UTF-8 文字（GBK 文件中）")
                                     : QStringLiteral("混有 GBK 文字（UTF-8 文件中）");
        return detected;
    }
    // A file whose characters were good UTF-8 up to the fault was written
    // as UTF-8; otherwise the GBK reading tells the author more.
    qsizetype firstNonAscii = 0;
    while (firstNonAscii < bytes.size() && static_cast<unsigned char>(bytes[firstNonAscii]) < 0x80)
        ++firstNonAscii;
    // GB's fault is shown only when UTF-8 failed at or before the first non-ASCII byte, so no
    // UTF-8 character was good, and GB got further. E.g. with the first non-ASCII byte at 10,
    // UTF-8 failing at 10 and GB at 25, offset 25 is shown.
    const bool gbFurther = utf8.errorOffset <= firstNonAscii && gb.errorOffset > utf8.errorOffset;
    const qsizetype offset = gbFurther ? gb.errorOffset : utf8.errorOffset;
    detected.kind = SourceKind::Invalid;
    detected.reason = DetectionReason::InvalidBytes;
    detected.problemAt = positionOfByte(bytes, offset, gbFurther ? gbReading(codec) : Encoding::Utf8);
    QString shown;
    // Up to four bytes from the fault are shown as uppercase hex pairs, fewer near the end of the
    // file.
    for (qsizetype k = offset; k < std::min(bytes.size(), offset + 4); ++k)
        shown += QStringLiteral("%1 ").arg(static_cast<unsigned char>(bytes[k]), 2, 16, QLatin1Char('0')).toUpper();
    detected.problem = QStringLiteral("无效字节 %1（既不是 UTF-8 也不是 GBK）").arg(shown.trimmed());
    return detected;
}

// Called only for an ambiguous file. A UTF-8 declaration keeps the UTF-8 reading; any other
// declared encoding switches to GB. The reason is set again because settleAmbiguityAsGbk sets
// FolderMajority.
void takeDeclaration(DetectedText &detected, QByteArrayView bytes, const Codec &codec)
{
    const auto declared = declaredEncoding(detected.text);
    if (!declared)
        return;
    detected.ambiguous = false;
    detected.reason = DetectionReason::DeclaredCharset;
    if (*declared != Encoding::Utf8)
        settleAmbiguityAsGbk(detected, bytes, codec);
    detected.reason = DetectionReason::DeclaredCharset;
}

} // namespace

DetectedText detectText(QByteArrayView bytes, const Codec &codec)
{
    DetectedText detected;
    // BOMs are checked before anything else, so UTF-16 and UTF-32 text, which holds NUL bytes
    // beside its ASCII characters, never reaches the binary test.
    for (const Bom &bom : kBoms) {
        if (!bytes.startsWith(bom.bytes))
            continue;
        const QByteArrayView body = bytes.sliced(bom.bytes.size());
        detected.reason = DetectionReason::Bom;
        detected.bomLength = bom.bytes.size();
        // The BOM is sliced off already; ConvertInitialBom keeps a second BOM at the start of the
        // body as a character instead of dropping it.
        QStringDecoder decoder(bom.decoder, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        detected.text = decoder.decode(body);
        if (decoder.hasError()) {
            detected.text.clear();
            DecodeResult utf8 = codec.decode(Encoding::Utf8, body);
            detected.kind = SourceKind::Invalid;
            // The fault offset counts from the file's start, past the BOM; a negative offset is
            // taken as 0.
            detected.problemAt = positionOfByte(bytes, bom.bytes.size() + std::max<qsizetype>(utf8.errorOffset, 0), Encoding::Utf8);
            detected.problem = QStringLiteral("有 %1 BOM，但其后的字节无效").arg(QLatin1StringView(bom.decoder));
            return detected;
        }
        detected.kind = bom.kind;
        return detected;
    }
    if (bytes.contains('\0')) {
        detected.kind = SourceKind::Binary;
        detected.reason = DetectionReason::NulBytes;
        return detected;
    }
    if (isAscii(bytes)) {
        detected.kind = SourceKind::Ascii;
        detected.reason = DetectionReason::PureAscii;
        // Latin-1 maps ASCII bytes one to one.
        detected.text = QString::fromLatin1(bytes);
        return detected;
    }
    // Each reading is tried in full only where the byte pattern allows it:
    // a failed decode costs a search for the place it fails.
    DecodeResult utf8;
    DecodeResult gb;
    if (mayBeUtf8(bytes))
        utf8 = codec.decode(Encoding::Utf8, bytes);
    if (mayBeGb18030(bytes))
        gb = codec.decode(gbReading(codec), bytes);
    // When both readings failed, one skipped by its shape scan (errorOffset below 0) is decoded
    // anyway, so notText has a fault offset for each.
    if (!utf8.ok && !gb.ok) {
        if (utf8.errorOffset < 0)
            utf8 = codec.decode(Encoding::Utf8, bytes);
        if (gb.errorOffset < 0)
            gb = codec.decode(gbReading(codec), bytes);
    }
    if (utf8.ok) {
        detected.kind = SourceKind::Utf8;
        detected.reason = DetectionReason::ValidUtf8;
        detected.text = std::move(utf8.text);
        // Ambiguous when GB also decodes the whole file; the kind stays UTF-8 unless a charset
        // declaration in the text settles it, and makePlan decides the rest by folder.
        detected.ambiguous = gb.ok;
        if (detected.ambiguous)
            takeDeclaration(detected, bytes, codec);
        return detected;
    }
    if (gb.ok) {
        // GB18030 only when a four-byte form appears; otherwise the file is named GBK.
        detected.kind = hasFourByteSequence(bytes) ? SourceKind::Gb18030 : SourceKind::Gbk;
        detected.reason = DetectionReason::ValidGb18030;
        detected.text = std::move(gb.text);
        return detected;
    }
    return notText(bytes, codec, utf8, gb);
}

DetectedText decodeAs(QByteArrayView bytes, Encoding source, const Codec &codec)
{
    DetectedText detected;
    qsizetype bom = 0;
    // Only a UTF-8 BOM is skipped; for GB encodings every byte is decoded.
    if (source == Encoding::Utf8 && bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3)))
        bom = 3;
    DecodeResult decoded = codec.decode(source, bytes.sliced(bom));
    if (!decoded.ok) {
        detected.kind = SourceKind::Invalid;
        detected.reason = DetectionReason::InvalidBytes;
        detected.problemAt = positionOfByte(bytes, bom + decoded.errorOffset, source);
        detected.problem = QStringLiteral("不是有效的 %1").arg(kindName(source == Encoding::Utf8 ? SourceKind::Utf8
                                                                     : source == Encoding::Gbk  ? SourceKind::Gbk
                                                                                                : SourceKind::Gb18030));
        return detected;
    }
    detected.reason = DetectionReason::Forced;
    detected.bomLength = bom;
    detected.text = std::move(decoded.text);
    detected.kind = source == Encoding::Utf8 ? SourceKind::Utf8
                  : source == Encoding::Gbk  ? SourceKind::Gbk
                                             : SourceKind::Gb18030;
    // A forced GBK reading of bytes with four-byte forms is reported as GB18030.
    if (detected.kind != SourceKind::Utf8 && hasFourByteSequence(bytes))
        detected.kind = SourceKind::Gb18030;
    return detected;
}

void settleAmbiguityAsGbk(DetectedText &detected, QByteArrayView bytes, const Codec &codec)
{
    // Expects bytes already known to decode as GB, as an ambiguous file's do; the decode's ok flag
    // is not looked at.
    DecodeResult gb = codec.decode(gbReading(codec), bytes);
    detected.ambiguous = false;
    detected.kind = hasFourByteSequence(bytes) ? SourceKind::Gb18030 : SourceKind::Gbk;
    detected.text = std::move(gb.text);
    detected.reason = DetectionReason::FolderMajority;
}

// Every kind but GBK and GB18030, ASCII, binary and invalid included, maps to UTF-8.
Encoding encodingOf(SourceKind kind)
{
    switch (kind) {
    case SourceKind::Gbk:
        return Encoding::Gbk;
    case SourceKind::Gb18030:
        return Encoding::Gb18030;
    default:
        return Encoding::Utf8;
    }
}

// A value outside the enum gives an empty string.
QString kindName(SourceKind kind)
{
    switch (kind) {
    case SourceKind::Ascii:
        return QStringLiteral("ASCII");
    case SourceKind::Utf8:
        return QStringLiteral("UTF-8");
    case SourceKind::Gbk:
        return QStringLiteral("GBK");
    case SourceKind::Gb18030:
        return QStringLiteral("GB18030");
    case SourceKind::Utf16:
        return QStringLiteral("UTF-16");
    case SourceKind::Utf32:
        return QStringLiteral("UTF-32");
    case SourceKind::Binary:
        return QStringLiteral("二进制");
    case SourceKind::Mixed:
        return QStringLiteral("混合编码");
    case SourceKind::Invalid:
        return QStringLiteral("无效");
    }
    return {};
}

// Short text for each detection reason; as with kindName, an unlisted value gives an empty string.
QString reasonText(DetectionReason reason)
{
    switch (reason) {
    case DetectionReason::Bom:
        return QStringLiteral("BOM");
    case DetectionReason::PureAscii:
        return QStringLiteral("纯 ASCII");
    case DetectionReason::ValidUtf8:
        return QStringLiteral("有效 UTF-8");
    case DetectionReason::ValidGb18030:
        return QStringLiteral("有效 GB18030");
    case DetectionReason::DeclaredCharset:
        return QStringLiteral("两种都有效，按声明的 charset");
    case DetectionReason::FolderMajority:
        return QStringLiteral("两种都有效，按所在文件夹的多数");
    case DetectionReason::NoMajority:
        return QStringLiteral("两种都有效，无声明，文件夹无定论：按 UTF-8");
    case DetectionReason::Forced:
        return QStringLiteral("用户指定");
    case DetectionReason::NulBytes:
        return QStringLiteral("含 NUL 字节");
    case DetectionReason::BinaryName:
        return QStringLiteral("二进制文件类型");
    case DetectionReason::MixedRuns:
        return QStringLiteral("UTF-8 与 GBK 混合");
    case DetectionReason::InvalidBytes:
        return QStringLiteral("无效字节");
    }
    return {};
}

} // namespace tessavel::converter
