/*
 * Splits the text after "pc:" into a module name and name=value attributes in one left-to-right
 * scan. For each attribute it records where the name, the value and the whole span sit in the
 * checked text. A lookup by name then reads the result, as the tag check in pctagcheck does.
 */
#include "pctag.h"

#include "phpchars.h"

namespace tessavel::checker {

const PcAttribute *PcTagParts::attribute(QStringView name) const
{
    for (const PcAttribute &attribute : attributes) {
        // Names match regardless of case. With duplicates, the first one wins.
        if (attribute.name.compare(name, Qt::CaseInsensitive) == 0)
            return &attribute;
    }
    return nullptr;
}

PcTagParts parsePcTag(QStringView body, qsizetype bodyOffset)
{
    PcTagParts parts;
    qsizetype i = 0;
    const qsizetype n = body.size();
    // The module is the leading run of ASCII letters, digits and underscores, so "{pc: content"
    // gives an empty module.
    while (i < n && (isNameChar(body[i]) && body[i].unicode() < 0x80))
        ++i;
    parts.module = body.first(i);
    parts.moduleOffset = bodyOffset;
    bool blankBefore = true;
    while (i < n) {
        if (isBlank(body[i])) {
            blankBefore = true;
            ++i;
            continue;
        }
        const qsizetype nameStart = i;
        while (i < n && isNameChar(body[i]) && body[i].unicode() < 0x80)
            ++i;
        // A word without '=' right after its name, or an '=' with no name, is skipped up to the
        // next blank.
        if (i == nameStart || i >= n || body[i] != u'=') {
            // Not an attribute: the compiler skips it, and so do we.
            while (i < n && !isBlank(body[i]))
                ++i;
            blankBefore = false;
            continue;
        }
        PcAttribute attribute;
        attribute.name = body.sliced(nameStart, i - nameStart);
        attribute.offset = bodyOffset + nameStart;
        // blankBefore starts true and is cleared after each attribute, so in a="1"b="2" the b is
        // marked as run together.
        attribute.runTogether = !blankBefore;
        ++i; // '='
        if (i < n && body[i] == u'"') {
            // An unclosed quote takes the rest of the body. For example, num="5 at offset 10 gives
            // the value "5" at 15, with length 6.
            const qsizetype close = body.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            attribute.value = body.sliced(i + 1, end - i - 1);
            attribute.valueOffset = bodyOffset + i + 1;
            i = close < 0 ? n : close + 1;
        } else {
            const qsizetype start = i;
            while (i < n && !isBlank(body[i]))
                ++i;
            attribute.value = body.sliced(start, i - start);
            attribute.valueOffset = bodyOffset + start;
        }
        // The length runs from the name to the closing quote, or to the end of an unquoted value.
        attribute.length = bodyOffset + i - attribute.offset;
        parts.attributes.append(attribute);
        blankBefore = false;
    }
    return parts;
}

} // namespace tessavel::checker
