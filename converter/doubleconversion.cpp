#include "doubleconversion.h"

namespace tessavel::converter {

namespace {

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// One misread UTF-8 hanzi takes a GBK character and a half; fewer than
// two in a row is as likely a real word as a misreading.
constexpr qsizetype kShortestStretch = 2;

} // namespace

QList<DoubleConverted> findDoubleConverted(QStringView text, const Codec &codec)
{
    QList<DoubleConverted> found;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].unicode() < 0x80) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= 0x80)
            ++end;
        const QStringView stretch = text.sliced(i, end - i);
        bool hasHan = false;
        for (QChar c : stretch)
            hasHan = hasHan || isHan(c);
        if (stretch.size() >= kShortestStretch && hasHan) {
            const EncodeResult gbk = codec.encode(Encoding::Gbk, stretch);
            if (gbk.ok) {
                const DecodeResult utf8 = codec.decode(Encoding::Utf8, gbk.bytes);
                // The reading must be shorter: three bytes per hanzi against two.
                if (utf8.ok && utf8.text.size() < stretch.size())
                    found.append({i, stretch.size(), utf8.text});
            }
        }
        i = end;
    }
    return found;
}

QString repairDoubleConverted(QStringView text, const QList<DoubleConverted> &found)
{
    QString repaired;
    repaired.reserve(text.size());
    qsizetype at = 0;
    for (const DoubleConverted &stretch : found) {
        repaired += text.sliced(at, stretch.start - at);
        repaired += stretch.original;
        at = stretch.start + stretch.length;
    }
    repaired += text.sliced(at);
    return repaired;
}

} // namespace tessavel::converter
