#pragma once

#include "command.h"
#include "snippet.h"

#include <QRect>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <span>

namespace tessavel {

enum class ControlKind {
    GroupFrame,         // frame without caption; its title is a separate label
    CaptionedGroupFrame,// frame that carries its own caption
    Label,              // one line, left-aligned, vertically centred, transparent
    TagButton,          // flat button that inserts a snippet or runs a command
    PushButton,         // ordinary push button (generators wire it up themselves)
    LineEdit,           // single-line input box, starts empty
    PictureBox,         // no border; the page sets its picture or colour
};

// What a click on a tag button does: insert a constant snippet, or run one
// of the program's commands (the link buttons). Written in a table as the
// snippet's array or as the command.
struct ClickAction
{
    constexpr ClickAction() = default;
    template<std::size_t N>
    constexpr ClickAction(const Fragment (&fragments)[N])
        : snippet(fragments)
    {
    }
    constexpr ClickAction(Command command)
        : command(command)
    {
    }

    Snippet snippet;
    std::optional<Command> command;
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
    ClickAction click = {};
    // What assistive technology reads for a control without a caption,
    // such as an input box; captioned controls are named by their caption.
    QStringView accessibleName = {};
};

// A control that code reaches after the form is built. Made at compile time
// from the table and the form name (controlHandle), so that a control that
// was renamed, dropped or declared as another kind stops the build instead
// of leaving a button silently unwired.
template<ControlKind Kind>
struct ControlHandle
{
    const ControlDecl *table;
    std::size_t index;

    constexpr QStringView formName() const { return table[index].name; }
};

namespace detail {

constexpr bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    }
    return true;
}

// Not constexpr on purpose: reaching it in a constant evaluation is the
// compile error.
inline void noSuchControlOfThatKind() {}

} // namespace detail

template<ControlKind Kind, std::size_t N>
consteval ControlHandle<Kind> controlHandle(const ControlDecl (&table)[N], QStringView formName)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (detail::sameText(table[i].name, formName) && table[i].kind == Kind)
            return {table, i};
    }
    detail::noSuchControlOfThatKind();
    return {table, N};
}

} // namespace tessavel
