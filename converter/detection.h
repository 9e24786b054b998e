#pragma once

#include "codec.h"
#include "textposition.h"

#include <QByteArrayView>
#include <QString>

namespace tessavel::converter {

// What a file's bytes turned out to be.
enum class SourceKind {
    Ascii,      // nothing but 7-bit bytes: the same in every encoding here
    Utf8,
    Gbk,        // GB18030 without its four-byte sequences
    Gb18030,
    Utf16,      // known by its BOM only
    Utf32,
    Binary,
    Mixed,      // runs of UTF-8 and of GBK in one file
    Invalid,
};

// Why the detection says what it says; the plan shows it.
enum class DetectionReason {
    Bom,
    PureAscii,
    ValidUtf8,
    ValidGb18030,
    DeclaredCharset,    // valid both ways, the file's own declaration decides
    FolderMajority,     // valid both ways, no declaration, its folder decides
    NoMajority,         // valid both ways and nothing decides: read as UTF-8
    Forced,             // the user named the source
    NulBytes,
    BinaryName,
    MixedRuns,
    InvalidBytes,
};

struct DetectedText
{
    SourceKind kind = SourceKind::Invalid;
    DetectionReason reason = DetectionReason::InvalidBytes;
    // The characters, without a BOM; empty for binary, mixed and invalid.
    QString text;
    qsizetype bomLength = 0;
    // Valid UTF-8 and valid GBK at once, with nothing in the file to say
    // which: the caller decides (by the folder), text is the UTF-8 reading.
    bool ambiguous = false;
    // For mixed and invalid files: the first place that does not fit, and
    // what is there.
    TextPosition problemAt;
    QString problem;
};

// Turns a file's bytes into text and says which encoding they were in, in
// this order and never by statistics: BOM, pure ASCII, strict UTF-8, strict
// GB18030; a file valid both ways is decided by its declared charset. A
// file with NUL bytes is binary. Everything that a plan, the converter or a
// checker needs to read a template goes through here.
DetectedText detectText(QByteArrayView bytes, const Codec &codec = systemCodec());

// Reads bytes as a source the user named. Fails like detectText does for
// bytes that are not that encoding.
DetectedText decodeAs(QByteArrayView bytes, Encoding source, const Codec &codec = systemCodec());

// Re-reads an ambiguous file as GBK (the folder says so).
void settleAmbiguityAsGbk(DetectedText &detected, QByteArrayView bytes, const Codec &codec = systemCodec());

// The Encoding a kind is written in; Utf8 for ASCII and the Unicode kinds.
Encoding encodingOf(SourceKind kind);

// Short names for plans and the command line: "UTF-8", "GBK", "binary"...
QString kindName(SourceKind kind);
QString reasonText(DetectionReason reason);

} // namespace tessavel::converter
