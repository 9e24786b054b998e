#pragma once

#include "formdecl.h"

#include <QList>
#include <QString>

#include <functional>
#include <span>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tessavel {

class FlatButton;
class OutputEditor;

// The widget class that the builder makes for each kind of control.
template<ControlKind Kind> struct WidgetFor;
template<> struct WidgetFor<ControlKind::GroupFrame> { using type = QGroupBox; };
template<> struct WidgetFor<ControlKind::CaptionedGroupFrame> { using type = QGroupBox; };
template<> struct WidgetFor<ControlKind::Label> { using type = QLabel; };
template<> struct WidgetFor<ControlKind::TagButton> { using type = FlatButton; };
template<> struct WidgetFor<ControlKind::PushButton> { using type = QPushButton; };
template<> struct WidgetFor<ControlKind::LineEdit> { using type = QLineEdit; };
template<> struct WidgetFor<ControlKind::PictureBox> { using type = QLabel; };

// Where the click actions of tag buttons go: snippets into the editor,
// commands to the window that runs them. Either may be absent in a window
// whose table has no such buttons.
struct FormTargets
{
    OutputEditor *editor = nullptr;
    std::function<void(Command)> runCommand;
};

// The widgets of one built table, in table order, reached by handle.
class BuiltControls
{
public:
    BuiltControls(std::span<const ControlDecl> table, QList<QWidget *> widgets)
        : m_table(table.data())
        , m_widgets(std::move(widgets))
    {
    }

    template<ControlKind Kind>
    typename WidgetFor<Kind>::type *operator[](ControlHandle<Kind> handle) const
    {
        Q_ASSERT_X(handle.table == m_table, "BuiltControls", "a handle of another table");
        return static_cast<typename WidgetFor<Kind>::type *>(m_widgets.at(qsizetype(handle.index)));
    }

    const QList<QWidget *> &widgets() const { return m_widgets; }

private:
    const ControlDecl *m_table;
    QList<QWidget *> m_widgets;
};

// Creates the declared controls under root, in declaration order (a frame
// must be declared before its children), each named by its form name, and
// binds every tag button's click action to targets.
BuiltControls buildControls(QWidget *root, std::span<const ControlDecl> controls,
                            const FormTargets &targets = {});

// The look that every main-window label shares.
void applyLabelLook(QLabel *label);

// Puts a compiled-in picture into a picture box, shown from its top-left
// corner and cut at the box, and names the box for assistive technology by
// what the picture shows.
void setPicture(QLabel *box, QStringView resource, const QString &accessibleName);

} // namespace tessavel
