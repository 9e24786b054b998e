/*
 * Sets up Qt, drops the program name from the arguments and returns runCommandLine's exit status.
 */
#include "commandline.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessavel-convert"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return tessavel::converter::runCommandLine(arguments, stdout, stderr);
}
