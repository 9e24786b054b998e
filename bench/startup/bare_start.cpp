// The yardstick: an empty main window of the same size and toolkit.

#include "firstframe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.resize(752, 480);
    reportFirstFrameAndQuit(&window);
    window.show();
    return QApplication::exec();
}
