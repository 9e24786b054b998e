#pragma once

#include "codec.h"

namespace tessavel {

// The codec on systems where Qt converts through ICU. ICU is lenient where
// this program must be strict: its GBK decoder turns undefined bytes into
// private-use characters without a word, and its encoders put '?' for what
// they cannot hold. Both are caught here and reported at the exact place.
class QtCodec final : public Codec
{
public:
    bool isAvailable(Encoding encoding) const override;
    DecodeResult decode(Encoding encoding, QByteArrayView bytes) const override;
    EncodeResult encode(Encoding encoding, QStringView text) const override;
};

} // namespace tessavel
