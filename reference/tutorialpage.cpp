#include "reference_pages.h"

#include "fonts.h"
#include "formbuilder.h"
#include "tutorialcards.h"

#include <QLabel>

namespace tessavel::reference {

namespace {

// Each picture box is two pixels taller than its card, which is drawn at
// its natural size from the top-left corner: a strip of the background
// shows below it.
constexpr ControlDecl kTutorialControls[] = {
    {ControlKind::GroupFrame, u"分组框10", {}, {}, {3, 23, 740, 216}},
    {ControlKind::PictureBox, u"图片框3", u"分组框10", {}, {37, 17, 200, 152}},
    {ControlKind::PictureBox, u"图片框4", u"分组框10", {}, {268, 16, 200, 152}},
    {ControlKind::PictureBox, u"图片框5", u"分组框10", {}, {496, 16, 200, 152}},
    {ControlKind::Label, u"标签25", u"分组框10",
     u"全套V9视频教程，从phpcms入门到前端的设计、切图、布局，到代码实现，采集，模型制作，二次开发等（敬请期待）",
     {7, 177, 721, 31}},
};

} // namespace

void buildTutorialPage(const PageContext &context)
{
    buildControls(context.page, kTutorialControls, context.editor);

    for (const TutorialCard &card : kTutorialCards)
        setPicture(context.page, card.box, card.resource, card.title.toString());

    auto *caption = context.page->findChild<QLabel *>(QStringLiteral("标签25"));
    caption->setFont(fonts::songPixels(14));
}

} // namespace tessavel::reference
