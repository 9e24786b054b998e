#include "textencoding.h"

#include <QStringEncoder>

namespace tessavel {

QByteArray encodeGb18030(QStringView text)
{
    // Qt reaches GB18030 through ICU; an encoder is cheap to make and has
    // per-call state, so each call gets its own.
    QStringEncoder encoder("GB18030");
    Q_ASSERT(encoder.isValid());
    return encoder.encode(text);
}

} // namespace tessavel
