#include "collectionpage.h"

#include "collectiontable.h"
#include "outputeditor.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessavel::collection {

void buildCollectionPage(const PageContext &context)
{
    const BuiltControls built = buildControls(context.page, collectionControls(), context.targets);
    OutputEditor *editor = context.targets.editor;
    for (const FilterRuleControls &builder : filterRuleControls()) {
        const QLineEdit *tagName = built[builder.tagNameBox];
        const auto rule = builder.rule;
        // The box is read at the click, not when the page is built.
        QObject::connect(built[builder.button], &QPushButton::clicked, editor, [editor, tagName, rule] {
            editor->insertAtCaret(rule(tagName->text()));
        });
    }
}

} // namespace tessavel::collection
