#pragma once

#include "formdecl.h"

#include <QString>
#include <QStringView>

#include <span>

namespace tessavel::collection {

// Page 4 "采集参数": the builder frame with the two wildcards and the two
// filter-rule builders, the notes frame, and 编辑框1, which belongs to the
// page but sits inside the builder frame.
std::span<const ControlDecl> collectionControls();

// One filter-rule builder on the page: its button, the box it reads at the
// click and the rule it makes of that text.
struct FilterRuleControls
{
    ControlHandle<ControlKind::PushButton> button;
    ControlHandle<ControlKind::LineEdit> tagNameBox;
    QString (*rule)(QStringView tagName);
};

// 按钮5 with 编辑框1 for paired tags, 按钮6 with 编辑框2 for single tags.
std::span<const FilterRuleControls> filterRuleControls();

} // namespace tessavel::collection
