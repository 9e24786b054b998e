/*
 * Builds the "小工具" page from a constant control table and hands its parts to longer-lived objects.
 * Typed handles, resolved against the same table, pick widgets out of the BuiltControls result
 * without name lookups at run time. The converter gets a ConverterPanel inside its captioned
 * frame, and the caller's ColourPicker takes over the swatch, value label and pick button.
 */
#include "toolspage.h"

#include "backgroundfill.h"
#include "colourpicker.h"
#include "converterpanel.h"

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace tessavel::tools {

namespace {

// Parents precede their children, as buildControls requires; rectangles are relative to the
// parent.
constexpr ControlDecl kControls[] = {
    {ControlKind::GroupFrame, u"分组框8", {}, {}, {2, 23, 745, 214}},
    {ControlKind::CaptionedGroupFrame, u"分组框9", u"分组框8", u"屏幕取色器", {15, 16, 184, 184}},
    {ControlKind::PictureBox, u"图片框2", u"分组框9", {}, {24, 48, 130, 20}},
    {ControlKind::Label, u"标签24", u"分组框9", {}, {24, 121, 130, 16}},
    // Offered only where the live readout cannot read the screen: the user
    // picks one point through the desktop instead.
    {ControlKind::PushButton, u"按钮7", u"分组框9", u"从屏幕点选颜色", {24, 82, 130, 28}},
    {ControlKind::CaptionedGroupFrame, u"分组框11", u"分组框8", u"模板编码转换", {230, 14, 488, 184}},
};

// Each handle carries this table and an index into it; BuiltControls asserts that the table
// matches and casts to the widget class of the kind, here QLabel.
constexpr auto kSwatch = controlHandle<ControlKind::PictureBox>(kControls, u"图片框2");
constexpr auto kValueLabel = controlHandle<ControlKind::Label>(kControls, u"标签24");
constexpr auto kPickButton = controlHandle<ControlKind::PushButton>(kControls, u"按钮7");
constexpr auto kConverterFrame = controlHandle<ControlKind::CaptionedGroupFrame>(kControls, u"分组框11");

// The converter panel fills the frame below its caption.
constexpr QRect kConverterPanelPlace{16, 24, 456, 148};

// What swatch and value label show until the picker's first tick.
constexpr QColor kInitialGrey{192, 192, 192};

void setUpSwatch(QLabel *swatch)
{
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setLineWidth(1);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    swatch->setPalette(palette);
    fillBackground(swatch, kInitialGrey);
}

void setUpValueLabel(QLabel *label)
{
    label->setAlignment(Qt::AlignCenter);
    fillBackground(label, kInitialGrey);
}

} // namespace

void buildToolsPage(const PageContext &context, ColourPicker &picker, UrlOpener &urls)
{
    const BuiltControls built = buildControls(context.page, kControls, context.targets);
    // Both labels get their grey before the picker shows anything in them.
    setUpSwatch(built[kSwatch]);
    setUpValueLabel(built[kValueLabel]);
    auto *panel = new ConverterPanel(urls, built[kConverterFrame]);
    panel->setGeometry(kConverterPanelPlace);
    // From here on the picker decides what the three widgets show, including whether the pick
    // button is offered.
    picker.showIn(built[kValueLabel], built[kSwatch], built[kPickButton]);
}

} // namespace tessavel::tools
