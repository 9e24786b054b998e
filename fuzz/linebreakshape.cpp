/*
 * Folds every line-break shape to one LF, so that two texts can be compared apart from their
 * breaks, and tests whether a text has CR LF breaks only.
 */
#include "linebreakshape.h"

namespace tessavel::fuzz {

std::u16string withPlainBreaks(std::u16string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case u'\r':
            // A CR LF pair is one break: the LF is skipped, so "a\r\nb" gives "a\nb", not two
            // breaks.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u'\n';
            break;
        case u'\n':
        case u'\u2028':
        case u'\u2029':
            out += u'\n';
            break;
        default:
            out += text[i];
        }
    }
    return out;
}

bool breaksAreCrLfOnly(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch == u'\u2028' || ch == u'\u2029')
            return false;
        if (ch == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            return false;
        if (ch == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return false;
    }
    return true;
}

} // namespace tessavel::fuzz
