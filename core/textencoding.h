#pragma once

#include <QByteArray>
#include <QStringConverter>
#include <QStringView>

namespace tessavel {

// GB18030 bytes of a text. They equal GBK byte for byte for every character
// that GBK has, and keep the characters that GBK lacks as four-byte
// sequences instead of dropping them.
//
// Qt reaches GB18030 through ICU; a Qt built without ICU has no such codec,
// and then there are no bytes to offer at all: isAvailable() says so.
class Gb18030Encoder
{
public:
    // codecName is for tests that stand in for a Qt without the codec;
    // nullptr is no codec at all.
    explicit Gb18030Encoder(const char *codecName = "GB18030");

    bool isAvailable() const { return m_available; }
    // Only when isAvailable(). An unpaired surrogate becomes '?'.
    QByteArray encode(QStringView text) const;

private:
    const char *m_codecName;
    bool m_available;
};

// The same with the program's codec; empty where it is not available.
QByteArray encodeGb18030(QStringView text);

} // namespace tessavel
