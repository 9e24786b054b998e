#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tessavel::checker {

// A template file's bytes read the way the converter reads them (BOM, pure
// ASCII, strict UTF-8, strict GB18030, never a guess), or why they could
// not be read and where the first byte that does not fit stands.
struct TemplateText
{
    std::optional<QString> text;
    qsizetype line = 1;
    qsizetype column = 1;
    QString why;
};

TemplateText readTemplateBytes(QByteArrayView bytes);

} // namespace tessavel::checker
