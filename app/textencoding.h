#pragma once

#include <QByteArray>
#include <QStringView>

namespace tessavel {

// GB18030 bytes of a text. They equal GBK byte for byte for every character
// that GBK has, and keep the characters that GBK lacks as four-byte
// sequences instead of dropping them.
QByteArray encodeGb18030(QStringView text);

} // namespace tessavel
