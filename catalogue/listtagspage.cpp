#include "catalogue_pages.h"
#include "listtags.h"
#include "pagedlistgenerator.h"

#include "formbuilder.h"
#include "outputeditor.h"

#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace tessavel::catalogue {

namespace {

QLineEdit *generatorInput(const QWidget *page, QStringView formName)
{
    auto *box = page->findChild<QLineEdit *>(formName.toString());
    Q_ASSERT(box);
    // The generator takes a text of any length, so the box must not cut a
    // pasted text at QLineEdit's default 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

} // namespace

void buildListTagsPage(const PageContext &context)
{
    buildControls(context.page, listTagsControls(), context.editor);
    OutputEditor *editor = context.editor;
    for (const PagedListControls &generator : pagedListControls()) {
        auto *button = context.page->findChild<QPushButton *>(generator.button.toString());
        Q_ASSERT(button);
        const QLineEdit *entriesPerPage = generatorInput(context.page, generator.entriesPerPageBox);
        const QLineEdit *groupSize = generatorInput(context.page, generator.groupSizeBox);
        // The boxes are read at the click, not when the page is built.
        QObject::connect(button, &QPushButton::clicked, editor, [editor, entriesPerPage, groupSize] {
            editor->insertSnippet(generatePagedList(entriesPerPage->text(), groupSize->text()));
        });
    }
}

} // namespace tessavel::catalogue
