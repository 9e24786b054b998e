#include "referencetextbox.h"

#include "linebreaks.h"
#include "outputeditor.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace tessavel::reference {

QPlainTextEdit *addReferenceTextBox(QWidget *page, QStringView formName, const QRect &geometry,
                                    QStringView crlfText)
{
    auto *box = new QPlainTextEdit(page);
    box->setObjectName(formName.toString());
    box->setGeometry(geometry);
    // A three-dimensional inset edge, two pixels wide.
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    applyPlainBoxLook(box);

    // Setting the text also empties the undo history, so Ctrl+Z cannot
    // take the box back to empty.
    box->setPlainText(toEditorLineBreaks(crlfText));
    box->moveCursor(QTextCursor::Start);
    return box;
}

} // namespace tessavel::reference
