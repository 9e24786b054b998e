#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessavel::fuzz {

// One way of reading the fuzzer's bytes as typed text, cut into the two
// boxes of a generator.
struct TypedText
{
    QString whole;
    QString first;  // the whole text up to the cut
    QString second; // the rest
};

// Byte 0 says where the cut goes, as a fraction (0..255 of 255) of the
// text's length; the remaining bytes are the text. They are read twice:
// as UTF-8, where invalid sequences become U+FFFD, and as raw native
// UTF-16, which lets unpaired surrogates through (an odd last byte is
// dropped). The cut counts UTF-16 code units, so it may fall inside a
// surrogate pair, as a box could end up holding half of one.
std::array<TypedText, 2> readTypedText(const std::uint8_t *data, std::size_t size);

} // namespace tessavel::fuzz
