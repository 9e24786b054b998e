#pragma once

#include <QRect>
#include <QStringView>

class QPlainTextEdit;
class QWidget;

namespace tessavel::reference {

// A box of fixed reference text on page, named by its form name. The user
// reads it, copies from it with Ctrl+C and may even change it; nothing
// reads it back, so every start shows crlfText again. The look is the
// output editor's, but with a sunken border.
QPlainTextEdit *addReferenceTextBox(QWidget *page, QStringView formName, const QRect &geometry,
                                    QStringView crlfText);

} // namespace tessavel::reference
