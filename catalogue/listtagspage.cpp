/*
 * Builds the list-tags page. Each paged-list button gets a click handler that inserts code made
 * from its two boxes into the output editor.
 */
#include "listtagspage.h"

#include "listtags.h"
#include "outputeditor.h"
#include "pagedlistgenerator.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessavel::catalogue {

void buildListTagsPage(const PageContext &context)
{
    // built turns the declared handles into the widgets created for them.
    const BuiltControls built = buildControls(context.page, listTagsControls(), context.targets);
    OutputEditor *editor = context.targets.editor;
    for (const PagedListControls &generator : pagedListControls()) {
        const QLineEdit *entriesPerPage = built[generator.entriesPerPageBox];
        const QLineEdit *groupSize = built[generator.groupSizeBox];
        // The boxes are read at the click, not when the page is built.
        QObject::connect(built[generator.button], &QPushButton::clicked, editor, [editor, entriesPerPage, groupSize] {
            // Because editor is the connection's context, the handler stops when the editor is
            // destroyed.
            editor->insertSnippet(generatePagedList(entriesPerPage->text(), groupSize->text()));
        });
    }
}

} // namespace tessavel::catalogue
