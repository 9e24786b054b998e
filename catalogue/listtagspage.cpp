#include "catalogue_pages.h"
#include "listtags.h"
#include "pagedlistgenerator.h"

#include "formbuilder.h"
#include "outputeditor.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessavel::catalogue {

void buildListTagsPage(const PageContext &context)
{
    buildControls(context.page, listTagsControls(), context.editor);
    OutputEditor *editor = context.editor;
    for (const PagedListControls &generator : pagedListControls()) {
        auto *button = context.page->findChild<QPushButton *>(generator.button.toString());
        Q_ASSERT(button);
        const auto *entriesPerPage = context.page->findChild<QLineEdit *>(generator.entriesPerPageBox.toString());
        const auto *groupSize = context.page->findChild<QLineEdit *>(generator.groupSizeBox.toString());
        Q_ASSERT(entriesPerPage && groupSize);
        // The boxes are read at the click, not when the page is built.
        QObject::connect(button, &QPushButton::clicked, editor, [editor, entriesPerPage, groupSize] {
            editor->insertSnippet(generatePagedList(entriesPerPage->text(), groupSize->text()));
        });
    }
}

} // namespace tessavel::catalogue
