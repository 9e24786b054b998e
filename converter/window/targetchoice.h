#pragma once

class QComboBox;

namespace tessavel::converter {

// The choice of target encoding, the same in page 8's panel and in the plan
// window: UTF-8 without BOM, GBK, GB18030, each carrying its Encoding.
QComboBox *makeTargetChoice();

} // namespace tessavel::converter
