#include "textencoding.h"

#include <QStringEncoder>

namespace tessavel {

namespace {

// An unpaired surrogate is no character and has no bytes. The converter
// would write 0x1A for one, or drop one at the very end while it waits for
// a low half that never comes. The Unicode flavour of the clipboard writes
// '?' for it; so does this one, so that both flavours of one copy carry
// the same characters.
QString withUnpairedSurrogatesReplaced(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += ch;
            out += text[++i];
        } else if (ch.isSurrogate()) {
            out += u'?';
        } else {
            out += ch;
        }
    }
    return out;
}

bool hasSurrogates(QStringView text)
{
    for (const QChar ch : text) {
        if (ch.isSurrogate())
            return true;
    }
    return false;
}

} // namespace

Gb18030Encoder::Gb18030Encoder(const char *codecName)
    : m_codecName(codecName)
    , m_available(codecName && QStringEncoder(codecName).isValid())
{
}

QByteArray Gb18030Encoder::encode(QStringView text) const
{
    Q_ASSERT(m_available);
    // An encoder has per-call state and is cheap to make, so each call
    // gets its own.
    QStringEncoder encoder(m_codecName);
    if (hasSurrogates(text))
        return encoder.encode(withUnpairedSurrogatesReplaced(text));
    return encoder.encode(text);
}

QByteArray encodeGb18030(QStringView text)
{
    const Gb18030Encoder encoder;
    return encoder.isAvailable() ? encoder.encode(text) : QByteArray();
}

} // namespace tessavel
