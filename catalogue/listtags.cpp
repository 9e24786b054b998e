/*
 * Declares the list-tags page as data. Each of its two frames holds a sentence of labels and two
 * boxes, a generate button, and a few tag buttons that each insert one variable. kGenerators pairs
 * each generate button with its two boxes, found by name in the same control table, so the
 * list-tags page can wire the clicks.
 */
#include "listtags.h"

namespace tessavel::catalogue {

namespace {

// The texts that read $r[...] only have a value inside a loop that sets $r.
constexpr Fragment kCatName[] = {u"{$catname}"};
constexpr Fragment kPages[] = {u"{$pages}"};
constexpr Fragment kFileSize[] = {u"{$r[filesize]}"};
constexpr Fragment kStars[] = {u"{$r[stars]}"};
// Formats the entry's inputtime as year-month-day.
constexpr Fragment kUpdateDate[] = {u"{date('Y-m-d',$r[inputtime])}"};

constexpr QStringView kArticles = u"分组框3";
constexpr QStringView kDownloads = u"分组框4";

// Each generator's labels and boxes read as one sentence, left to right.
constexpr ControlDecl kControls[] = {
    {ControlKind::GroupFrame, kArticles, {}, {}, {3, 24, 741, 112}},
    {ControlKind::Label, u"标签3", kArticles, u"文章列表", {16, 0, 48, 16}},
    {ControlKind::Label, u"标签8", kArticles, u"文章列表：每页限定", {97, 48, 112, 24}},
    {ControlKind::LineEdit, u"编辑框3", kArticles, {}, {210, 48, 32, 24}, {}, u"文章列表每页篇数"},
    {ControlKind::Label, u"标签9", kArticles, u"篇文章，每", {245, 48, 64, 24}},
    {ControlKind::LineEdit, u"编辑框4", kArticles, {}, {310, 48, 32, 24}, {}, u"文章列表每组篇数"},
    {ControlKind::Label, u"标签10", kArticles, u"篇为一组", {347, 48, 58, 24}},
    {ControlKind::PushButton, u"按钮3", kArticles, u"生成代码", {405, 48, 64, 24}},
    {ControlKind::TagButton, u"超级按钮14", kArticles, u"当前栏目", {488, 48, 66, 24}, kCatName},
    {ControlKind::TagButton, u"超级按钮25", kArticles, u"列表分页", {571, 48, 66, 24}, kPages},

    {ControlKind::GroupFrame, kDownloads, {}, {}, {3, 136, 741, 104}},
    {ControlKind::Label, u"标签4", kDownloads, u"下载列表", {16, 0, 48, 16}},
    {ControlKind::Label, u"标签11", kDownloads, u"软件列表：每页限定", {96, 40, 112, 24}},
    {ControlKind::LineEdit, u"编辑框5", kDownloads, {}, {206, 40, 32, 24}, {}, u"软件列表每页篇数"},
    {ControlKind::Label, u"标签12", kDownloads, u"篇文章，每", {240, 40, 64, 24}},
    {ControlKind::LineEdit, u"编辑框6", kDownloads, {}, {302, 40, 32, 24}, {}, u"软件列表每组篇数"},
    {ControlKind::Label, u"标签13", kDownloads, u"篇为一组", {336, 40, 58, 24}},
    {ControlKind::PushButton, u"按钮4", kDownloads, u"生成代码", {400, 40, 64, 24}},
    {ControlKind::TagButton, u"超级按钮36", kDownloads, u"软件大小", {480, 40, 72, 24}, kFileSize},
    {ControlKind::TagButton, u"超级按钮35", kDownloads, u"评价等级", {552, 40, 72, 24}, kStars},
    {ControlKind::TagButton, u"超级按钮34", kDownloads, u"更新时间", {624, 40, 72, 24}, kUpdateDate},
};

// These are consteval, so each handle is worked out from kControls, by name and kind, during
// compilation.
consteval auto button(QStringView name) { return controlHandle<ControlKind::PushButton>(kControls, name); }
consteval auto box(QStringView name) { return controlHandle<ControlKind::LineEdit>(kControls, name); }

// The field order is button, entries-per-page box, then group-size box; swapping the two boxes
// would swap N and M in the generated code.
constexpr PagedListControls kGenerators[] = {
    {button(u"按钮3"), box(u"编辑框3"), box(u"编辑框4")},
    {button(u"按钮4"), box(u"编辑框5"), box(u"编辑框6")},
};

} // namespace

std::span<const ControlDecl> listTagsControls()
{
    return kControls;
}

std::span<const PagedListControls> pagedListControls()
{
    return kGenerators;
}

} // namespace tessavel::catalogue
