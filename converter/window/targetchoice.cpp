/*
 * Builds the target-encoding combo box; each item stores its Encoding as int, which the conversion
 * window casts back.
 */
#include "targetchoice.h"

#include "codec.h"

#include <QComboBox>

namespace tessavel::converter {

using Qt::StringLiterals::operator""_s;

QComboBox *makeTargetChoice()
{
    auto *choice = new QComboBox;
    choice->setObjectName(u"目标编码"_s);
    choice->addItem(u"UTF-8（无 BOM）"_s, int(Encoding::Utf8));
    choice->addItem(u"GBK"_s, int(Encoding::Gbk));
    choice->addItem(u"GB18030"_s, int(Encoding::Gb18030));
    return choice;
}

} // namespace tessavel::converter
