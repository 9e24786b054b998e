/*
 * Builds the collection page's declared controls, then wires each filter-rule button to insert at
 * the editor's caret the rule made from its tag-name box. Button and box are found by the names
 * their handles give.
 */
#include "collection_page.h"

#include "collectiontable.h"

#include "formbuilder.h"
#include "outputeditor.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessavel::collection {

void buildCollectionPage(const PageContext &context)
{
    buildControls(context.page, collectionControls(), context.editor);
    OutputEditor *editor = context.editor;
    for (const FilterRuleControls &builder : filterRuleControls()) {
        auto *button = context.page->findChild<QPushButton *>(builder.button.toString());
        auto *tagName = context.page->findChild<QLineEdit *>(builder.tagNameBox.toString());
        Q_ASSERT(button && tagName);
        const auto rule = builder.rule;
        // The box is read at the click, not when the page is built.
        QObject::connect(button, &QPushButton::clicked, editor, [editor, tagName, rule] {
            editor->insertAtCaret(rule(tagName->text()));
        });
    }
}

} // namespace tessavel::collection
