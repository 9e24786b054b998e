// The program's own start-up path, up to its first frame.

#include "cursorpoint.h"
#include "firstframe.h"
#include "mainwindow.h"
#include "startup.h"
#include "systemdesktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tessavel::setUpApplication();
    tessavel::SystemDesktop desktop;
    tessavel::CursorPoint cursorPoint;
    tessavel::MainWindow window(desktop.seams(), cursorPoint);
    reportFirstFrameAndQuit(&window);
    window.showCentred();
    return QApplication::exec();
}
