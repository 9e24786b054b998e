#include "qtcodec.h"

#include <QList>
#include <QMutex>
#include <memory>
#include <vector>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tessavel {

namespace {

const char *icuName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return "UTF-8";
    case Encoding::Gbk:
        return "GBK";
    case Encoding::Gb18030:
        return "GB18030";
    }
    return "UTF-8";
}

// Stateless, so that a character cut off at the end is an error and not
// something kept back for a next call that never comes. A leading BOM is
// content here: the caller decides what a BOM means.
constexpr auto kDecodeFlags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
constexpr auto kEncodeFlags = QStringConverter::Flag::Stateless;

bool isPrivateUse(char32_t ucs)
{
    return (ucs >= 0xE000 && ucs <= 0xF8FF) || ucs >= 0xF0000;
}

// A decoded text that stands for bytes the encoding does not define: ICU
// says so for some, and hides the rest as U+FFFD or private-use characters.
bool looksUndefined(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() == 0xFFFD || (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF))
            return true;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (isPrivateUse(QChar::surrogateToUcs4(c, text[i + 1])))
                return true;
            ++i;
        }
    }
    return false;
}

// How many bytes the character starting at `at` claims by its first bytes.
// Only where a character starts matters here, not whether it is defined.
qsizetype characterLength(Encoding encoding, QByteArrayView bytes, qsizetype at)
{
    const auto b = static_cast<unsigned char>(bytes[at]);
    qsizetype length = 1;
    if (encoding == Encoding::Utf8) {
        if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF)
            length = 3;
        else if (b >= 0xF0 && b <= 0xF4)
            length = 4;
    } else if (b >= 0x81 && b <= 0xFE) {
        length = 2;
        if (encoding == Encoding::Gb18030 && at + 1 < bytes.size()) {
            const auto second = static_cast<unsigned char>(bytes[at + 1]);
            if (second >= 0x30 && second <= 0x39)
                length = 4;
        }
    }
    return std::min(length, bytes.size() - at);
}

// Opening an ICU converter costs far more than a short text takes to
// convert, and the converter reads files on several threads: converters
// are kept in a small pool and lent out, one caller at a time each.
// Stateless, so nothing carries over between uses; but once a Qt converter
// has seen an error it reports one for ever after (resetState() does not
// clear that for ICU), so one that failed is not given back.
template<typename Converter>
class ConverterPool
{
public:
    explicit ConverterPool(QStringConverter::Flags flags)
        : m_flags(flags)
    {
    }
    std::unique_ptr<Converter> take(Encoding encoding)
    {
        {
            QMutexLocker lock(&m_mutex);
            auto &spare = m_spare[int(encoding)];
            if (!spare.empty()) {
                std::unique_ptr<Converter> converter = std::move(spare.back());
                spare.pop_back();
                return converter;
            }
        }
        return std::make_unique<Converter>(icuName(encoding), m_flags);
    }
    void giveBack(Encoding encoding, std::unique_ptr<Converter> converter)
    {
        if (converter->hasError())
            return;
        QMutexLocker lock(&m_mutex);
        m_spare[int(encoding)].push_back(std::move(converter));
    }

private:
    QStringConverter::Flags m_flags;
    QMutex m_mutex;
    std::vector<std::unique_ptr<Converter>> m_spare[3];
};

ConverterPool<QStringDecoder> &decoders()
{
    static ConverterPool<QStringDecoder> pool(kDecodeFlags);
    return pool;
}

ConverterPool<QStringEncoder> &encoders()
{
    static ConverterPool<QStringEncoder> pool(kEncodeFlags);
    return pool;
}

QString decodeWithCache(Encoding encoding, QByteArrayView bytes, bool *error)
{
    std::unique_ptr<QStringDecoder> decoder = decoders().take(encoding);
    QString text = decoder->decode(bytes);
    *error = decoder->hasError();
    decoders().giveBack(encoding, std::move(decoder));
    return text;
}

QByteArray encodeWithCache(Encoding encoding, QStringView text, bool *error)
{
    std::unique_ptr<QStringEncoder> encoder = encoders().take(encoding);
    QByteArray bytes = encoder->encode(text);
    *error = encoder->hasError();
    encoders().giveBack(encoding, std::move(encoder));
    return bytes;
}

bool decodesCleanly(Encoding encoding, QByteArrayView bytes, QString *text = nullptr)
{
    bool error = false;
    QString decoded = decodeWithCache(encoding, bytes, &error);
    const bool clean = !error && !looksUndefined(decoded);
    if (text)
        *text = std::move(decoded);
    return clean;
}

bool encodesCleanly(Encoding encoding, QStringView text, QByteArray *bytes = nullptr)
{
    bool error = false;
    QByteArray encoded = encodeWithCache(encoding, text, &error);
    bool clean = !error;
    // An encoder's quiet best fit would come back as another character.
    if (clean && encoding != Encoding::Utf8) {
        const QString back = decodeWithCache(encoding, encoded, &error);
        clean = !error && back == text;
    }
    if (bytes)
        *bytes = std::move(encoded);
    return clean;
}

// The character (by its start in `starts`, ascending from 0) where a text
// first goes wrong, given that the whole goes wrong. Stateless encodings
// make "the first k characters are clean" monotone, so halving finds it.
template<typename Clean>
qsizetype firstFault(const QList<qsizetype> &starts, qsizetype end, Clean clean)
{
    auto prefixEnd = [&](qsizetype count) { return count < starts.size() ? starts[count] : end; };
    qsizetype low = 0;              // the first `low` characters are clean
    qsizetype high = starts.size(); // the first `high` characters are not
    while (high - low > 1) {
        const qsizetype mid = (low + high) / 2;
        if (clean(prefixEnd(mid)))
            low = mid;
        else
            high = mid;
    }
    return starts.isEmpty() ? 0 : starts[low];
}

} // namespace

bool QtCodec::isAvailable(Encoding encoding) const
{
    // Asked before every conversion; what Qt was built with does not change.
    static const bool available[] = {
        QStringDecoder(icuName(Encoding::Utf8)).isValid() && QStringEncoder(icuName(Encoding::Utf8)).isValid(),
        QStringDecoder(icuName(Encoding::Gbk)).isValid() && QStringEncoder(icuName(Encoding::Gbk)).isValid(),
        QStringDecoder(icuName(Encoding::Gb18030)).isValid() && QStringEncoder(icuName(Encoding::Gb18030)).isValid(),
    };
    return available[int(encoding)];
}

DecodeResult QtCodec::decode(Encoding encoding, QByteArrayView bytes) const
{
    DecodeResult result;
    if (!isAvailable(encoding)) {
        result.errorOffset = 0;
        return result;
    }
    if (decodesCleanly(encoding, bytes, &result.text)) {
        result.ok = true;
        return result;
    }
    QList<qsizetype> starts;
    for (qsizetype at = 0; at < bytes.size(); at += characterLength(encoding, bytes, at))
        starts.append(at);
    result.text.clear();
    result.errorOffset = firstFault(starts, bytes.size(), [&](qsizetype prefixEnd) {
        return decodesCleanly(encoding, bytes.first(prefixEnd));
    });
    return result;
}

EncodeResult QtCodec::encode(Encoding encoding, QStringView text) const
{
    EncodeResult result;
    if (!isAvailable(encoding)) {
        result.unmappableIndex = 0;
        return result;
    }
    if (encodesCleanly(encoding, text, &result.bytes)) {
        result.ok = true;
        return result;
    }
    QList<qsizetype> starts;
    for (qsizetype at = 0; at < text.size(); ++at) {
        starts.append(at);
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
    }
    result.bytes.clear();
    result.unmappableIndex = firstFault(starts, text.size(), [&](qsizetype prefixEnd) {
        return encodesCleanly(encoding, text.first(prefixEnd));
    });
    return result;
}

const Codec &systemCodec()
{
    static const QtCodec codec;
    return codec;
}

} // namespace tessavel
