#include "toolspage.h"

#include "backgroundfill.h"
#include "colourpicker.h"
#include "maker.h"
#include "textjoin.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>

namespace tessavel::tools {

namespace {

constexpr ControlDecl kControls[] = {
    {ControlKind::GroupFrame, u"分组框8", {}, {}, {2, 23, 745, 214}},
    {ControlKind::CaptionedGroupFrame, u"分组框9", u"分组框8", u"屏幕取色器", {15, 16, 184, 184}},
    {ControlKind::PictureBox, u"图片框2", u"分组框9", {}, {24, 48, 130, 20}},
    {ControlKind::Label, u"标签24", u"分组框9", {}, {24, 121, 130, 16}},
    // Offered only where the live readout cannot read the screen: the user
    // picks one point through the desktop instead.
    {ControlKind::PushButton, u"按钮7", u"分组框9", u"从屏幕点选颜色", {24, 82, 130, 28}},
    {ControlKind::CaptionedGroupFrame, u"分组框11", u"分组框8", u"模板编码转换", {230, 14, 488, 184}},
    {ControlKind::Label, u"标签26", u"分组框11", {}, {32, 43, 416, 112}},
};

constexpr auto kSwatch = controlHandle<ControlKind::PictureBox>(kControls, u"图片框2");
constexpr auto kValueLabel = controlHandle<ControlKind::Label>(kControls, u"标签24");
constexpr auto kPickButton = controlHandle<ControlKind::PushButton>(kControls, u"按钮7");
constexpr auto kNotice = controlHandle<ControlKind::Label>(kControls, u"标签26");

// What swatch and value label show until the picker's first tick.
constexpr QColor kInitialGrey{192, 192, 192};

constexpr QStringView kLineBreak = u"\r\n";

// The notice label draws its text on one line, where the line break
// shows as a space.
QString asOneLine(const QString &text)
{
    QString line = text;
    return line.replace(kLineBreak.toString(), QStringLiteral(" "));
}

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

void setUpNotice(QLabel *label)
{
    label->setText(asOneLine(converterNotice()));
}

} // namespace

QString converterNotice()
{
    return joinText({u"本功能暂未发布 详细情况敬请关注：", kLineBreak, maker::kName, maker::kHost});
}

void buildToolsPage(const PageContext &context, ColourPicker &picker)
{
    const BuiltControls built = buildControls(context.page, kControls, context.targets);
    setUpSwatch(built[kSwatch]);
    setUpValueLabel(built[kValueLabel]);
    setUpNotice(built[kNotice]);
    picker.showIn(built[kValueLabel], built[kSwatch], built[kPickButton]);
}

} // namespace tessavel::tools
