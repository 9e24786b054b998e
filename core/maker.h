#pragma once

#include <QStringView>

// Who makes the program. Every window, notice and link that names the maker
// takes it from here, so they can never disagree.
namespace tessavel::maker {

inline constexpr QStringView kName = u"Ombrecht";
inline constexpr QStringView kHost = u"www.ombrecht.net";
inline constexpr QStringView kCompany = u"Ombrecht工作室";
inline constexpr QStringView kEmail = u"support@ombrecht.net";
// The maker's logo, compiled into the program.
inline constexpr QStringView kLogoResource = u":/tessavel/maker-logo.ppm";

} // namespace tessavel::maker
