#pragma once

#include <QLatin1StringView>

namespace tessavel::mime {

// Unicode plain text, what every program on the desktop pastes.
inline constexpr QLatin1StringView kPlainText{"text/plain"};
// The 8-bit flavour. X11 target names are case-sensitive: spelled exactly so.
inline constexpr QLatin1StringView kPlainTextGb18030{"text/plain;charset=gb18030"};

} // namespace tessavel::mime
