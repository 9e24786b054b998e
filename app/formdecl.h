#pragma once

#include "snippet.h"

#include <QRect>
#include <QStringView>

namespace tessavel {

enum class ControlKind {
    GroupFrame,         // frame without caption; its title is a separate label
    CaptionedGroupFrame,// frame that carries its own caption
    Label,              // one line, left-aligned, vertically centred, transparent
    TagButton,          // flat button bound to one constant snippet
    PushButton,         // ordinary push button (generators wire it up themselves)
    LineEdit,           // single-line input box, starts empty
    PictureBox,         // no border; the page sets its picture or colour
};

// One control of a page, as the form lays it out. Everything here is
// constant data: a page is a static array of these.
struct ControlDecl
{
    ControlKind kind;
    QStringView name;   // form name; becomes the widget's objectName
    QStringView parent; // form name of the enclosing frame; empty: the page
    QStringView text;   // caption, or empty
    QRect geometry;     // relative to the parent, 100% scale
    Snippet snippet = {};
    // What assistive technology reads for a control without a caption,
    // such as an input box; captioned controls are named by their caption.
    QStringView accessibleName = {};
};

} // namespace tessavel
