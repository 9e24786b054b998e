#pragma once

#include <QStringView>

// The title cards of the first three video lessons on the "视频教程" page.
// The pictures are compiled into the program; resources/make-tutorial-cards.sh
// draws them.
namespace tessavel::reference {

struct TutorialCard
{
    QStringView box;      // form name of the picture box that shows the card
    QStringView resource; // the picture, a 200x150 progressive JPEG
    QStringView title;    // what the card says, for screen readers
};

inline constexpr TutorialCard kTutorialCards[] = {
    {u"图片框3", u":/tessavel/tutorial-1.jpg", u"第1课 PhpCMS入门与PHP环境搭建"},
    {u"图片框4", u":/tessavel/tutorial-2.jpg", u"第2课 PhpCMS模板标签及调用方法"},
    {u"图片框5", u":/tessavel/tutorial-3.jpg", u"第3课 网页设计与图像软件基础"},
};

} // namespace tessavel::reference
