/*
 * Waits for a shown window to become exposed and then active, and closes the active modal window,
 * each reporting success as a bool.
 */
#include "desktoptesting.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace tessavel::testing {

bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool closeModalWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    // Flushes deferred deletes, so a modal that deletes itself on close is gone before the final
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::activeModalWidget() == nullptr;
}

} // namespace tessavel::testing
