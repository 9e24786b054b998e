/*
 * Turns a constant table of control declarations into widgets under a root. buildControls walks
 * the table in order, creates each widget by kind through createControl, parents it to root or to
 * an earlier frame found by form name, names and places it, and returns the widgets in table order
 * as BuiltControls for handle lookup. Tag buttons get their clicks bound to an editor snippet, a
 * command runner, or both.
 */
#include "formbuilder.h"

#include "outputeditor.h"
#include "flatbutton.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace tessavel {

void applyLabelLook(QLabel *label)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    // Plain text, so characters such as '<' and '&' in captions are shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

namespace {

void bindClickAction(FlatButton *button, const ClickAction &click, const FormTargets &targets)
{
    if (!click.snippet.empty()) {
        OutputEditor *editor = targets.editor;
        Q_ASSERT_X(editor, "buildControls", "a snippet button needs the output editor");
        // Copied into the lambda, so the connection does not depend on the declaration after the
        // build.
        const Snippet snippet = click.snippet;
        QObject::connect(button, &QPushButton::clicked, editor,
                         [editor, snippet] { editor->insertSnippet(snippet); });
    }
    // A button may carry both actions; Qt calls slots in connection order, so the snippet goes in
    // before the command runs.
    if (click.command) {
        Q_ASSERT_X(targets.runCommand, "buildControls", "a command button needs a command runner");
        const Command command = *click.command;
        // The runner is copied at connect time; later changes to targets do not reach this button.
        QObject::connect(button, &QPushButton::clicked, button,
                         [run = targets.runCommand, command] { run(command); });
    }
}

QWidget *createControl(const ControlDecl &decl, QWidget *parent, const FormTargets &targets)
{
    const QString text = decl.text.toString();
    switch (decl.kind) {
    case ControlKind::GroupFrame:
        return new QGroupBox(parent);
    case ControlKind::CaptionedGroupFrame:
        return new QGroupBox(text, parent);
    case ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        applyLabelLook(label);
        return label;
    }
    case ControlKind::TagButton: {
        auto *button = new FlatButton(text, parent);
        bindClickAction(button, decl.click, targets);
        return button;
    }
    case ControlKind::PushButton: {
        auto *button = new QPushButton(text, parent);
        // Keeps the button from becoming the default that Enter presses when it has focus in a
        // dialog.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::LineEdit: {
        auto *box = new QLineEdit(parent);
        // What is typed reaches a generator whole: QLineEdit would stop at
        // 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case ControlKind::PictureBox: {
        auto *picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    // Every enumerator returns above; only a value outside the enum gets here.
    Q_UNREACHABLE();
    return nullptr;
}

} // namespace

BuiltControls buildControls(QWidget *root, std::span<const ControlDecl> controls, const FormTargets &targets)
{
    QList<QWidget *> widgets;
    widgets.reserve(qsizetype(controls.size()));
    QHash<QStringView, QWidget *> byName;
    for (const ControlDecl &decl : controls) {
        // Keys are views into the table's names, which live as long as the table. A missing parent
        // asserts in debug builds and falls back to root otherwise.
        QWidget *parent = decl.parent.isEmpty() ? root : byName.value(decl.parent, nullptr);
        Q_ASSERT_X(parent, "buildControls", "a frame must be declared before its children");
        if (!parent)
            parent = root;
        QWidget *control = createControl(decl, parent, targets);
        control->setObjectName(decl.name.toString());
        // Order: the declared accessible name, then any the widget already has (FlatButton sets
        // its caption), then the text. A picture box with neither gets none.
        if (!decl.accessibleName.isEmpty())
            control->setAccessibleName(decl.accessibleName.toString());
        else if (control->accessibleName().isEmpty() && !decl.text.isEmpty())
            control->setAccessibleName(decl.text.toString());
        control->setGeometry(decl.geometry);
        // QHash::insert replaces an earlier entry, so a duplicate name sends later children to the
        // later widget.
        byName.insert(decl.name, control);
        widgets.append(control);
    }
    // Widget index equals table index, which handles rely on.
    return BuiltControls(controls, std::move(widgets));
}

void setPicture(QLabel *box, QStringView resource, const QString &accessibleName)
{
    // A resource path that does not load gives a null pixmap and an empty box.
    box->setPixmap(QPixmap(resource.toString()));
    box->setAccessibleName(accessibleName);
}

} // namespace tessavel
