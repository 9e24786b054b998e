#pragma once

#include <QChar>

namespace tessavel::checker {

// PHP takes every byte from 0x80 up as a letter of a name; in text that
// means every character beyond ASCII.
inline bool isNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' || u >= 0x80;
}

inline bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return isNameStart(c) || (u >= u'0' && u <= u'9');
}

inline bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

inline bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\f' || u == u'\v';
}

// Quotes that word processors and input methods put in, which PHP does not
// take as quotes.
inline bool isTypographicQuote(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x2018 || u == 0x2019 || u == 0x201C || u == 0x201D;
}

} // namespace tessavel::checker
