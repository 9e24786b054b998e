/*
 * Checks, before Qt starts, whether a windowing system can be reached, and prints a short
 * explanation when it cannot. Once QApplication exists, it names the application.
 */
#include "startup.h"

#include "applicationrules.h"
#include "buildinfo.h"

#include <QApplication>
#include <QtGlobal>

#include <cstdio>

namespace tessavel {

bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A platform chosen by hand (offscreen, vnc, ...) is the user's call.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    // Either an X or a Wayland display is enough. On other platforms the check always passes.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

int explainMissingDisplay()
{
    std::fputs("tessavel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "run it on a desktop, or under a virtual X server: xvfb-run -a tessavel\n",
               stderr);
    // Non-zero, so that scripts see the failure.
    return 1;
}

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tessavel"));
    QApplication::setApplicationVersion(buildinfo::kShortVersion.toString());
    QApplication::setDesktopFileName(buildinfo::kAppId.toString());
    installApplicationRules();
}

} // namespace tessavel
