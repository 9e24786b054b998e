/*
 * Starts the program. It stops early without a display, then runs the main window over the real
 * desktop and a cursor record that outlives it.
 */
#include "cursorpoint.h"
#include "mainwindow.h"
#include "startup.h"
#include "systemdesktop.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    if (!tessavel::displayAvailable())
        return tessavel::explainMissingDisplay();

    QApplication app(argc, argv);
    tessavel::setUpApplication();
    tessavel::SystemDesktop desktop;

    // The one global record: zero at start, released when main returns.
    auto cursorPoint = std::make_unique<tessavel::CursorPoint>();

    {
        tessavel::MainWindow window(desktop.seams(), *cursorPoint);
        window.showCentred();
        QApplication::exec();
    }
    // Released only after the window's scope has closed, so the window never outlives the record
    // it refers to.
    cursorPoint.reset();
    return 0;
}
