#pragma once

// What the X server and its window manager say about a window, read with
// the standard X tools rather than through Qt, so that the tests measure
// what a user sees and not what Qt believes.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tessavel::testing {

// The standard output of program, or an empty string when it fails.
QString runTool(const QString &program, const QStringList &arguments);

// The client area of window on the screen, as the X server has it.
QRect clientOnScreen(const QWidget *window);

// _NET_FRAME_EXTENTS of window; nothing before the window manager sets it.
std::optional<QMargins> frameExtents(const QWidget *window);

// The outer frame: the client area grown by the frame's extents.
std::optional<QRect> outerFrame(const QWidget *window);

// The atoms of a property that holds a list of atoms, e.g.
// _NET_WM_ALLOWED_ACTIONS.
QStringList atomList(const QWidget *window, const QString &property);

// The numbers of a property that holds a list of numbers, decimal or hex,
// e.g. _MOTIF_WM_HINTS.
QList<quint32> numberList(const QWidget *window, const QString &property);

// The _NET_WM_NAME of the window manager's check window, e.g. "Openbox";
// empty when no manager is running.
QString windowManagerName();

// Drives the real pointer through the X server's XTEST extension.
bool xdotool(const QStringList &arguments);

} // namespace tessavel::testing
