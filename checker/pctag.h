#pragma once

#include <QList>
#include <QStringView>

namespace tessavel::checker {

// One name=value of a {pc:} tag. Offsets are UTF-16 indexes into the text
// that was scanned.
struct PcAttribute
{
    QStringView name;
    QStringView value;
    qsizetype offset = 0;      // of the name
    qsizetype length = 0;      // name through the closing quote
    qsizetype valueOffset = 0;
    bool runTogether = false;  // no blank between this and the one before
};

struct PcTagParts
{
    QStringView module;
    qsizetype moduleOffset = 0;
    QList<PcAttribute> attributes;

    const PcAttribute *attribute(QStringView name) const;
};

// Splits the body of a {pc:...} tag (what follows "pc:") into the module
// name and its attributes. A value is quoted with " or ends at a blank.
PcTagParts parsePcTag(QStringView body, qsizetype bodyOffset);

} // namespace tessavel::checker
