/*
 * Builds the "关于Tessavel" window from one table of control declarations, then fills in what the
 * table cannot hold: the version and support lines composed from build and maker constants, word
 * wrap for the running-text labels, the two pictures and the OK button's close action. Each
 * control is reached through a handle looked up by form name and kind in that same table, so a
 * renamed entry must be renamed in its lookup too. InfoWindow does the frame, placement, Esc and
 * modality.
 */
#include "aboutwindow.h"

#include "buildinfo.h"
#include "flatbutton.h"
#include "maker.h"
#include "makercontacts.h"
#include "textjoin.h"

#include <QLabel>
#include <QPushButton>

namespace tessavel::menubar {

namespace {

// The outer size includes the window frame; InfoWindow shrinks the client area by the frame
// margins once the window manager reports them.
constexpr QSize kOuterSize{380, 338};

// Entries that name 分组框1 in their third field sit inside that captioned frame rather than on the
// window itself.
constexpr ControlDecl kControls[] = {
    {ControlKind::Label, u"标签1", {}, u"软件名称： Tessavel", {24, 8, 232, 32}},
    // Composed from the version and the maker's details when the window is
    // built.
    {ControlKind::Label, u"标签2", {}, {}, {24, 34, 248, 32}},
    {ControlKind::Label, u"标签3", {}, {}, {24, 70, 328, 40}},
    {ControlKind::TagButton, u"超级按钮1", {}, u"确定", {288, 24, 72, 32}},
    {ControlKind::CaptionedGroupFrame, u"分组框1", {}, u"功能介绍：", {16, 103, 344, 129}},
    {ControlKind::Label, u"标签4", u"分组框1",
     u"    Tessavel帮助PhpCMS模板制作者快速、高效地制作风格模板，功能速查，代码生成，方便调用，"
     u"让你在制作PhpCMS风格模板时时得心应手，PhpCMS爱好者必备！",
     {15, 22, 320, 66}},
    {ControlKind::Label, u"标签5", u"分组框1",
     u"    目前是V2.0的Beta版本，很多功能还没有添加，我们会一直完善它，我们期待着您的意见和建议，"
     u"以便本软件能更好的帮助您工作 ，最后感谢您使用本软件！",
     {16, 81, 312, 40}},
    {ControlKind::PictureBox, u"图片框1", {}, {}, {16, 240, 128, 64}},
    {ControlKind::PictureBox, u"图片框6", {}, {}, {232, 240, 128, 64}},
};

// Fixes the lookup to kControls and makes it run at compile time, so each handle below is a
// constant.
template<ControlKind Kind>
consteval auto control(QStringView formName)
{
    return controlHandle<Kind>(kControls, formName);
}

constexpr auto kVersionLabel = control<ControlKind::Label>(u"标签2");
constexpr auto kSupportLabel = control<ControlKind::Label>(u"标签3");
// 标签3 is also kSupportLabel, so it gets both its composed text and word wrap.
constexpr ControlHandle<ControlKind::Label> kRunningTextLabels[] = {
    control<ControlKind::Label>(u"标签3"),
    control<ControlKind::Label>(u"标签4"),
    control<ControlKind::Label>(u"标签5"),
};
constexpr auto kOkButton = control<ControlKind::TagButton>(u"超级按钮1");
constexpr auto kMakerLogo = control<ControlKind::PictureBox>(u"图片框1");
constexpr auto kResourceSiteLogo = control<ControlKind::PictureBox>(u"图片框6");

} // namespace

AboutWindow::AboutWindow()
    : InfoWindow(u"关于Tessavel", kOuterSize, kControls)
{
    setObjectName(QStringLiteral("AboutWindow"));
    // The result is "软件版本： " followed by the short version, for example "软件版本： " then "2.0".
    setComposedText(controls()[kVersionLabel], joinText({u"软件版本： ", buildinfo::kShortVersion}));
    // Each line ends in CR LF, the last one too.
    setComposedText(controls()[kSupportLabel],
                    joinText({u"    技术支持:", maker::kName, u" ", maker::kHost, u"\r\n",
                              u"    ", contacts::kServices, u"\r\n"}));
    // Handles are small constants, copied by value.
    for (const auto label : kRunningTextLabels)
        wrapTopAligned(controls()[label]);
    setPicture(controls()[kMakerLogo], maker::kLogoResource, joinText({maker::kName, u"标志"}));
    // The template download site of the "PHPCMS资源" menu.
    setPicture(controls()[kResourceSiteLogo], u":/tessavel/resource-site-logo.png", QStringLiteral("CMS模板库标志"));

    // Indexing with a TagButton handle yields a FlatButton, which is connected below as a
    // QPushButton.
    FlatButton *ok = controls()[kOkButton];
    // Posted, so that the window goes only after the click has been handled.
    connect(ok, &QPushButton::clicked, this, &QWidget::close, Qt::QueuedConnection);
    // Focus starts on OK, so a key such as Space closes the window straight away.
    ok->setFocus();
}

} // namespace tessavel::menubar
