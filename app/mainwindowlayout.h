#pragma once

#include "formdecl.h"

namespace tessavel::layout {

// "Tessavel V2.0 Final Power by www.ombrecht.net - Ombrecht": the version
// and the maker's host go between these.
inline constexpr QStringView kCaptionStart = u"Tessavel V";
inline constexpr QStringView kCaptionMiddle = u" Final Power by ";
inline constexpr QStringView kCaptionEnd = u" - Ombrecht";

// The fixed area below the tabs, beside the output editor.
inline constexpr ControlDecl kFrameControls[] = {
    {ControlKind::PushButton, u"按钮1", {}, u"复制", {416, 256, 56, 32}},
    {ControlKind::PushButton, u"按钮2", {}, u"清空", {416, 296, 56, 32}},
    {ControlKind::Label, u"标签20", {}, u"参数列表", {421, 344, 48, 16}},
    {ControlKind::Label, u"标签21", {}, u"GET标签", {424, 360, 48, 16}},
    {ControlKind::Label, u"标签22", {}, u"复制请用", {421, 376, 48, 16}},
    {ControlKind::Label, u"标签23", {}, u"Ctrl+C", {427, 392, 40, 16}},
    {ControlKind::GroupFrame, u"PhpCMS模板输出规则", {}, {}, {480, 240, 264, 181}},
    {ControlKind::Label, u"标签14", u"PhpCMS模板输出规则", u"PhpCMS模板标签输出规则", {12, 1, 136, 16}},
    {ControlKind::Label, u"标签15", u"PhpCMS模板输出规则", u"{pc:功能 参数名=\"参数值\" 参数名=\"参数值\"}", {8, 32, 248, 16}},
    {ControlKind::Label, u"标签16", u"PhpCMS模板输出规则", u"{loop 循环输出}", {8, 62, 96, 16}},
    {ControlKind::Label, u"标签17", u"PhpCMS模板输出规则", u"底层模板", {12, 90, 96, 16}},
    {ControlKind::Label, u"标签18", u"PhpCMS模板输出规则", u"{loop 循环结束}", {8, 117, 96, 16}},
    {ControlKind::Label, u"标签19", u"PhpCMS模板输出规则", u"{pc 标签结束}", {8, 144, 96, 16}},
    // A child of the window laid over the panel's lower right.
    {ControlKind::PictureBox, u"图片框6", {}, {}, {608, 334, 128, 64}},
};

inline constexpr auto kCopyButton = controlHandle<ControlKind::PushButton>(kFrameControls, u"按钮1");
inline constexpr auto kClearButton = controlHandle<ControlKind::PushButton>(kFrameControls, u"按钮2");
inline constexpr auto kMakerLogo = controlHandle<ControlKind::PictureBox>(kFrameControls, u"图片框6");

inline constexpr QRect kTabControlGeometry{0, 0, 752, 240};
inline constexpr QRect kEditorGeometry{0, 240, 408, 182};
inline constexpr QRect kStatusBarGeometry{0, 437, 751, 20};

// Panes of 状态条1, left to right; their right edges are 230, 530 and 740.
inline constexpr int kStatusPaneWidths[] = {230, 300, 210};
inline constexpr QStringView kStatusPane1 = u"生成代码";
inline constexpr QStringView kStatusPane2 = u"不断挑战极限，突破技术巅峰";

} // namespace tessavel::layout
