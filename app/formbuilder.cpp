/*
 * Turns constant control declarations into live Qt widgets on a page. buildControls walks the
 * declarations in order, looks up each parent by form name among the widgets already made, and has
 * createControl make a widget of the declared kind. Tag buttons are wired to insert their snippet
 * into the output editor. setPicture later fills a picture box that it finds by object name.
 */
#include "formbuilder.h"

#include "outputeditor.h"
#include "tagbutton.h"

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
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

namespace {

QWidget *createControl(const ControlDecl &decl, QWidget *parent, OutputEditor *editor)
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
        // A tag button with an empty snippet stays unconnected. The snippet is copied into the
        // lambda, so the connection holds its own copy, and the connection goes away with the
        // editor.
        if (!decl.snippet.empty()) {
            const Snippet snippet = decl.snippet;
            QObject::connect(button, &QPushButton::clicked, editor,
                             [editor, snippet] { editor->insertSnippet(snippet); });
        }
        return button;
    }
    case ControlKind::PushButton: {
        auto *button = new QPushButton(text, parent);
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
    // Every kind is handled above, so this line is reached only for a value outside the enum.
    Q_UNREACHABLE();
    return nullptr;
}

} // namespace

void buildControls(QWidget *page, std::span<const ControlDecl> controls, OutputEditor *editor)
{
    // Holds the widgets made so far, keyed by form name. The keys are views into the declarations,
    // which outlive this call.
    QHash<QStringView, QWidget *> byName;
    for (const ControlDecl &decl : controls) {
        QWidget *parent = decl.parent.isEmpty() ? page : byName.value(decl.parent, nullptr);
        Q_ASSERT_X(parent, "buildControls", "a frame must be declared before its children");
        // In a release build, a parent name not yet seen makes the control a direct child of the
        // page instead of dereferencing null.
        if (!parent)
            parent = page;
        QWidget *control = createControl(decl, parent, editor);
        control->setObjectName(decl.name.toString());
        // An explicit accessible name wins. Otherwise the caption is used unless the widget
        // already has a name, so a label "复制" is read as "复制".
        if (!decl.accessibleName.isEmpty())
            control->setAccessibleName(decl.accessibleName.toString());
        else if (control->accessibleName().isEmpty() && !decl.text.isEmpty())
            control->setAccessibleName(decl.text.toString());
        control->setGeometry(decl.geometry);
        // Each widget is inserted after it is created, so a frame can be found by the controls
        // declared after it. A repeated name replaces the earlier entry for later lookups.
        byName.insert(decl.name, control);
    }
}

void setPicture(QWidget *root, QStringView boxName, QStringView resource, const QString &accessibleName)
{
    auto *box = root->findChild<QLabel *>(boxName.toString());
    Q_ASSERT_X(box, "setPicture", "no such picture box");
    if (!box)
        return;
    // A resource that fails to load gives a null pixmap, which leaves the box empty.
    box->setPixmap(QPixmap(resource.toString()));
    box->setAccessibleName(accessibleName);
}

} // namespace tessavel
