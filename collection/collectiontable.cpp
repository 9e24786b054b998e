/*
 * Holds the collection page as constant tables. One declares each control with its kind, name,
 * parent frame, caption and geometry, plus the fragment a tag button carries or a box's accessible
 * name. The other pairs each filter-rule button and box with a rule function. The builders are
 * resolved from kControls by kind and name through controlHandle while the table is being
 * initialised.
 */
#include "collectiontable.h"

#include "filterrulebuilder.h"

namespace tessavel::collection {

namespace {

constexpr Fragment kPageNumberWildcard[] = {u"(*)"};
constexpr Fragment kContentWildcard[] = {u"[内容]"};

// Controls naming a frame as parent are placed relative to it: with the builder frame at 3,24,
// 按钮5's 373,31 stands at 376,55 on the page.
constexpr QStringView kBuilder = u"分组框12";
constexpr QStringView kNotes = u"分组框13";

constexpr ControlDecl kControls[] = {
    {ControlKind::GroupFrame, kBuilder, {}, {}, {3, 24, 741, 80}},
    {ControlKind::Label, u"标签27", kBuilder, u"采集参数", {16, 0, 48, 16}},
    {ControlKind::TagButton, u"超级按钮79", kBuilder, u"网址通配", {34, 32, 53, 24}, kPageNumberWildcard},
    {ControlKind::TagButton, u"超级按钮78", kBuilder, u"内容通配", {100, 32, 68, 24}, kContentWildcard},
    {ControlKind::Label, u"标签32", kBuilder, u"过滤成对标签：", {195, 32, 82, 24}},
    // A child of the page, declared after the frame so that it lies on top;
    // page 280,56 is 277,32 in the frame, between 标签32 and 按钮5.
    {ControlKind::LineEdit, u"编辑框1", {}, {}, {280, 56, 80, 24}, {}, u"成对标签名"},
    {ControlKind::PushButton, u"按钮5", kBuilder, u"生成代码", {373, 31, 64, 24}},
    {ControlKind::Label, u"标签33", kBuilder, u"过滤单独标签：", {461, 31, 78, 24}},
    {ControlKind::LineEdit, u"编辑框2", kBuilder, {}, {552, 31, 80, 24}, {}, u"单独标签名"},
    {ControlKind::PushButton, u"按钮6", kBuilder, u"生成代码", {648, 30, 64, 24}},

    {ControlKind::GroupFrame, kNotes, {}, {}, {3, 104, 741, 135}},
    {ControlKind::Label, u"标签28", kNotes, u"规则说明", {16, 0, 48, 16}},
    // The host in note 1 is only an example site.
    {ControlKind::Label, u"标签29", kNotes,
     u"1.网址通配：http://www.example.com/teachclass/list_(*).html,页码使用(*)做为通配符；", {35, 23, 632, 16}},
    {ControlKind::Label, u"标签30", kNotes,
     u"2.匹配规则请设置开始和结束符，具体内容使用“[内容]”做为通配符 ；", {35, 44, 640, 24}},
    {ControlKind::Label, u"标签31", kNotes,
     u"3.过滤选项格式为“要过滤的内容[|]替换值”，要过滤的内容支持正则表达式，每行一条；", {35, 74, 557, 16}},
    {ControlKind::Label, u"标签34", kNotes,
     u"4.成对标签如：<p></p>,在过滤标签中填入“p”，不带引号；单独标签如：<br />，在过滤标签中填入“br”，不带引号。",
     {35, 98, 650, 16}},
};

// Each rule is a plain function pointer, so the table stays constant; buildCollectionPage calls it
// with the box's text at each click.
constexpr FilterRuleControls kBuilders[] = {
    {controlHandle<ControlKind::PushButton>(kControls, u"按钮5"),
     controlHandle<ControlKind::LineEdit>(kControls, u"编辑框1"), pairedTagRule},
    {controlHandle<ControlKind::PushButton>(kControls, u"按钮6"),
     controlHandle<ControlKind::LineEdit>(kControls, u"编辑框2"), singleTagRule},
};

} // namespace

std::span<const ControlDecl> collectionControls()
{
    return kControls;
}

std::span<const FilterRuleControls> filterRuleControls()
{
    return kBuilders;
}

} // namespace tessavel::collection
