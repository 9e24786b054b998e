/*
 * Turns the fuzzer's bytes into two typed texts, one read as UTF-8 and one as raw UTF-16. Each is
 * cut at the same fraction of its length into a generator's two boxes.
 */
#include "fuzzinput.h"

#include <cstring>

namespace tessavel::fuzz {

namespace {

TypedText cut(QString whole, std::uint8_t where)
{
    // Multiplying before dividing lets where 255 put the cut after the last unit and 0 before the
    // first; for 10 units and where 128, 1280 / 255 gives 5.
    const qsizetype at = whole.size() * where / 255;
    TypedText text;
    text.first = whole.first(at);
    text.second = whole.sliced(at);
    text.whole = std::move(whole);
    return text;
}

QString fromRawUtf16(const std::uint8_t *bytes, std::size_t size)
{
    // memcpy rather than a cast: the bytes after the cut byte are not
    // aligned for char16_t.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), bytes, size / 2 * sizeof(char16_t));
    return text;
}

} // namespace

std::array<TypedText, 2> readTypedText(const std::uint8_t *data, std::size_t size)
{
    const std::uint8_t where = size > 0 ? data[0] : 0;
    const std::uint8_t *bytes = size > 0 ? data + 1 : data;
    const std::size_t count = size > 0 ? size - 1 : 0;
    return {
        cut(QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(count)), where),
        cut(fromRawUtf16(bytes, count), where),
    };
}

} // namespace tessavel::fuzz
