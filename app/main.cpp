#include "cursorpoint.h"
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    if (!tessavel::displayAvailable())
        return tessavel::explainMissingDisplay();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavel"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setDesktopFileName(QStringLiteral("net.ombrecht.Tessavel"));

    // The one global record: zero at start, released when main returns.
    auto cursorPoint = std::make_unique<tessavel::CursorPoint>();

    {
        tessavel::MainWindow window(*cursorPoint);
        window.showCentred();
        QApplication::exec();
    }
    cursorPoint.reset();
    return 0;
}
