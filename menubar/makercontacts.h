#pragma once

#include <QStringView>

// The maker's details that only the About and Contact windows show; the
// name, host, company and e-mail address are in maker.h.
namespace tessavel::menubar::contacts {

// Two instant-messaging (QQ) numbers for support.
inline constexpr QStringView kQqFirst = u"81736452";
inline constexpr QStringView kQqSecond = u"294071836";

// The maker's one-line account of its services.
inline constexpr QStringView kServices = u"为PhpCMS用户提供技术支持，承接PhpCMS二次开发";

} // namespace tessavel::menubar::contacts
