#include "clipboard.h"
#include "cursorpoint.h"
#include "mainwindow.h"
#include "startup.h"
#include "systemscreenreader.h"
#include "urlopener.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    if (!tessavel::displayAvailable())
        return tessavel::explainMissingDisplay();

    QApplication app(argc, argv);
    tessavel::setUpApplication();

    tessavel::SystemClipboard clipboard;
    tessavel::SystemUrlOpener urls;
    tessavel::tools::SystemScreenReader screen;

    // The one global record: zero at start, released when main returns.
    auto cursorPoint = std::make_unique<tessavel::CursorPoint>();

    {
        tessavel::MainWindow window({clipboard, urls, screen}, *cursorPoint);
        window.showCentred();
        QApplication::exec();
    }
    cursorPoint.reset();
    return 0;
}
