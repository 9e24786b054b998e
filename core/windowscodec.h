#pragma once

#include "codec.h"

namespace tessavel {

// The code pages the GB encodings are read and written with.
struct WindowsCodePages
{
    unsigned gbk = 936;
    unsigned gb18030 = 54936;
};

// The codec on Windows: GBK and GB18030 through the system's code pages,
// UTF-8 through Qt. A code page the system lacks (Wine has no 54936) makes
// its encoding unavailable; nothing is guessed in its place.
class WindowsCodec final : public Codec
{
public:
    // Tests name a code page no system has, to see the missing case on a
    // system that has them all.
    explicit WindowsCodec(WindowsCodePages codePages = {});

    bool isAvailable(Encoding encoding) const override;
    DecodeResult decode(Encoding encoding, QByteArrayView bytes) const override;
    EncodeResult encode(Encoding encoding, QStringView text) const override;

private:
    unsigned codePageOf(Encoding encoding) const;

    WindowsCodePages m_codePages;
    bool m_gbkAvailable;
    bool m_gb18030Available;
};

} // namespace tessavel
