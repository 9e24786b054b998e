#pragma once

#include "codec.h"
#include "textposition.h"

#include <QList>
#include <QString>

namespace tessavel::converter {

// A stretch of text that is UTF-8 read as GBK and saved again: 瀹嬩綋 for
// 宋体. Its GBK bytes are valid UTF-8, which ordinary GBK text almost never
// is for more than a character or two.
struct DoubleConverted
{
    qsizetype start;
    qsizetype length;
    QString original;
};

QList<DoubleConverted> findDoubleConverted(QStringView text, const Codec &codec = systemCodec());

// The text with each stretch put back.
QString repairDoubleConverted(QStringView text, const QList<DoubleConverted> &found);

} // namespace tessavel::converter
