#include "functiontags.h"

#include "templatepieces.h"

namespace tessavel::catalogue {

namespace {

// A reminder in three lines rather than code: the pc tag needs moreinfo=1,
// then a list page and a content page call the field differently. ziduan
// stands for the field's name; the first brace is fullwidth on purpose.
constexpr Fragment kCustomField[] = {
    u"v9调用自定义字段｛pc ... moreinfo=1}\r\n",
    u"列表页调用：{$r[ziduan]}\r\n",
    u"内容页调用：{$ziduan}",
};

// Numbers the entries of a list from 0. The counter is $i because {loop}
// owns $n: it sets $n to 1 before the first pass and raises it after each,
// so counting on $n as well would give 1, 3, 5. catid and num are left
// empty for the user to fill in.
constexpr Fragment kCountingLoop[] = {
    u"<?php $i=0; ?>\r\n",
    u"{pc:content action=\"lists\" catid=\"\" num=\"\"}\r\n",
    pieces::kLoopRows,
    u"{$i}<a href=\"{$r[url]}\">{$r[title]}</a>\r\n",
    u" <?php ++$i; ?>\r\n",
    pieces::kEndLoop,
    pieces::kEndPc,
};

constexpr QStringView kFrame = u"分组框7";

constexpr ControlDecl kControls[] = {
    {ControlKind::GroupFrame, kFrame, {}, {}, {3, 24, 741, 208}},
    {ControlKind::Label, u"标签7", kFrame, u"功能标签", {16, 0, 48, 16}},
    {ControlKind::TagButton, u"超级按钮23", kFrame, u"自定义字段", {80, 88, 72, 24}, kCustomField},
    {ControlKind::TagButton, u"超级按钮24", kFrame, u"循环递增", {200, 88, 72, 24}, kCountingLoop},
};

} // namespace

std::span<const ControlDecl> functionTagsControls()
{
    return kControls;
}

} // namespace tessavel::catalogue
