#pragma once

#include <QStringView>

// The two halves of the "参数列表" page: attributes, variables and functions
// of the template tags, one per line with a short explanation. Lines are
// separated by CR LF and the last one has no break after it. The texts are
// reference material copied out by hand, so every dash, prime and quote
// stays exactly as written, even where a template would want ASCII.
namespace tessavel::reference {

extern const QStringView kParameterListLeft;  // 超级编辑框2
extern const QStringView kParameterListRight; // 超级编辑框3

} // namespace tessavel::reference
