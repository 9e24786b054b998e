/*
 * Builds the "小工具" page from a constant table of controls, then finds three of them by form name
 * to finish their look. The swatch and value label start grey with a black box frame, and the
 * notice label is given its text twice: whole, with CR LF, as a property, and flattened onto one
 * line for display. Finally a ColourPicker is created over those two labels with its own
 * SystemScreenReader and left running on the window.
 */
#include "tools_page.h"

#include "backgroundfill.h"
#include "colourpicker.h"
#include "formbuilder.h"
#include "formdecl.h"
#include "maker.h"
#include "systemscreenreader.h"
#include "textjoin.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QString>

namespace tessavel::tools {

namespace {

// Parents come before their children, because buildControls resolves each parent name from the
// controls it has already built; each rectangle is relative to its parent.
constexpr ControlDecl kToolsControls[] = {
    {ControlKind::GroupFrame, u"分组框8", {}, {}, {2, 23, 745, 214}},
    {ControlKind::CaptionedGroupFrame, u"分组框9", u"分组框8", u"屏幕取色器", {15, 16, 184, 184}},
    {ControlKind::PictureBox, u"图片框2", u"分组框9", {}, {24, 48, 130, 20}},
    {ControlKind::Label, u"标签24", u"分组框9", {}, {24, 121, 130, 16}},
    {ControlKind::CaptionedGroupFrame, u"分组框11", u"分组框8", u"模板编码转换", {230, 14, 488, 184}},
    {ControlKind::Label, u"标签26", u"分组框11", {}, {32, 43, 416, 112}},
};

// What swatch and value label show until the picker's first tick.
constexpr QColor kInitialGrey{192, 192, 192};

// One constant serves both converterNotice and asOneLine, so the replace always matches the break
// that the join put in.
constexpr QStringView kLineBreak = u"\r\n";

// The converter notice as the form holds it: two lines joined by CR LF.
QString converterNotice()
{
    // The break sits between the first sentence and the maker's parts, which makes the notice two
    // lines.
    return joinText({u"本功能暂未发布 详细情况敬请关注：", kLineBreak, maker::kName, maker::kHost});
}

// The notice label draws its text on one line, where the line break
// shows as a space.
QString asOneLine(const QString &text)
{
    // A copy, because QString::replace works in place and text is const. Example: "A\r\nB" becomes
    // "A B".
    QString line = text;
    return line.replace(kLineBreak.toString(), QStringLiteral(" "));
}

template<typename T>
T *control(QWidget *page, QStringView formName)
{
    // Relies on buildControls having set each object name from the table's form name; findChild
    // searches all descendants and yields nullptr when no child has that name and type.
    return page->findChild<T *>(formName.toString());
}

void setUpSwatch(QLabel *swatch)
{
    // A plain frame is drawn in the WindowText colour, so the black set below gives the swatch a
    // one-pixel black box.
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
    const QString notice = converterNotice();
    // Readers of the form text get the CR LF version from this property, not from text().
    label->setProperty(kFormTextProperty, notice);
    label->setText(asOneLine(notice));
}

} // namespace

void buildToolsPage(const PageContext &context, CursorPoint &cursorPoint)
{
    buildControls(context.page, kToolsControls, context.editor);

    auto *swatch = control<QLabel>(context.page, u"图片框2");
    auto *valueLabel = control<QLabel>(context.page, u"标签24");
    setUpSwatch(swatch);
    setUpValueLabel(valueLabel);
    setUpNotice(control<QLabel>(context.page, u"标签26"));

    // No pointer is kept here: the picker receives the labels it updates, the window, and
    // ownership of its reader through the unique_ptr.
    new ColourPicker(cursorPoint, valueLabel, swatch, std::make_unique<SystemScreenReader>(),
                     context.window);
}

} // namespace tessavel::tools
