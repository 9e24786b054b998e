#pragma once

#include "formdecl.h"

#include <QStringView>

// The "视频教程" page: three title cards of the first video lessons and a
// caption under them. The pictures are compiled into the program;
// resources/make-tutorial-cards.sh draws them.
namespace tessavel::reference {

// Each picture box is two pixels taller than its card, which is drawn at
// its natural size from the top-left corner: a strip of the background
// shows below it.
inline constexpr ControlDecl kTutorialControls[] = {
    {ControlKind::GroupFrame, u"分组框10", {}, {}, {3, 23, 740, 216}},
    {ControlKind::PictureBox, u"图片框3", u"分组框10", {}, {37, 17, 200, 152}},
    {ControlKind::PictureBox, u"图片框4", u"分组框10", {}, {268, 16, 200, 152}},
    {ControlKind::PictureBox, u"图片框5", u"分组框10", {}, {496, 16, 200, 152}},
    {ControlKind::Label, u"标签25", u"分组框10",
     u"全套V9视频教程，从phpcms入门到前端的设计、切图、布局，到代码实现，采集，模型制作，二次开发等（敬请期待）",
     {7, 177, 721, 31}},
};

// The caption, in a larger face than the other labels.
inline constexpr auto kTutorialCaption = controlHandle<ControlKind::Label>(kTutorialControls, u"标签25");

struct TutorialCard
{
    ControlHandle<ControlKind::PictureBox> box; // the picture box that shows the card
    QStringView resource; // the picture, a 200x150 progressive JPEG
    QStringView title;    // what the card says, for screen readers
};

inline constexpr TutorialCard kTutorialCards[] = {
    {controlHandle<ControlKind::PictureBox>(kTutorialControls, u"图片框3"), u":/tessavel/tutorial-1.jpg",
     u"第1课 PhpCMS入门与PHP环境搭建"},
    {controlHandle<ControlKind::PictureBox>(kTutorialControls, u"图片框4"), u":/tessavel/tutorial-2.jpg",
     u"第2课 PhpCMS模板标签及调用方法"},
    {controlHandle<ControlKind::PictureBox>(kTutorialControls, u"图片框5"), u":/tessavel/tutorial-3.jpg",
     u"第3课 网页设计与图像软件基础"},
};

} // namespace tessavel::reference
