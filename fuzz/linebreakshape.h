#pragma once

#include <string>
#include <string_view>

namespace tessavel::fuzz {

// The text with every line break, whatever its shape, written as one LF.
// A break is CR LF, a lone CR, a lone LF, U+2028 or U+2029: the shapes a
// text may arrive in, or take in the editor's document.
std::u16string withPlainBreaks(std::u16string_view text);

// True if every CR is followed by LF, every LF follows a CR, and no
// U+2028 or U+2029 is left: the only shape "复制" may hand out.
bool breaksAreCrLfOnly(std::u16string_view text);

} // namespace tessavel::fuzz
