/*
 * Runs xwininfo, xprop and xdotool against a widget's native window and parses their text output.
 * All the parsers read through runTool, which turns a timeout, crash or nonzero exit into an empty
 * string that each parser maps to -1, nothing or an empty list.
 */
#include "x11probe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <optional>

namespace tessavel::testing {

namespace {

QString windowId(const QWidget *window)
{
    // winId() creates the native window if none exists yet; the id goes to the tools in decimal.
    return QString::number(window->winId());
}

int valueAfter(const QString &text, const QString &key)
{
    // Example: "Absolute upper-left X:  -5" with that key yields -5; a missing key yields -1.
    const QRegularExpression pattern(QRegularExpression::escape(key) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QRect clientOnScreen(const QWidget *window)
{
    const QString info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(window)});
    // When xwininfo fails, every field is -1, giving a rectangle at (-1, -1) of size -1 by -1.
    return QRect(valueAfter(info, QStringLiteral("Absolute upper-left X")),
                 valueAfter(info, QStringLiteral("Absolute upper-left Y")), valueAfter(info, QStringLiteral("Width")),
                 valueAfter(info, QStringLiteral("Height")));
}

std::optional<QMargins> frameExtents(const QWidget *window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5": left, right, top, bottom.
    const QString line = runTool(QStringLiteral("xprop"),
                                 {QStringLiteral("-id"), windowId(window), QStringLiteral("_NET_FRAME_EXTENTS")});
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringList parts = line.mid(equals + 1).split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, hence the indices 0, 2, 1, 3; the example above
    // gives margins 1, 20, 1, 5.
    return QMargins(parts[0].trimmed().toInt(), parts[2].trimmed().toInt(), parts[1].trimmed().toInt(),
                    parts[3].trimmed().toInt());
}

std::optional<QRect> outerFrame(const QWidget *window)
{
    const std::optional<QMargins> extents = frameExtents(window);
    if (!extents)
        return std::nullopt;
    // Example: a client at (100, 120) of size 640×480 with margins 1, 20, 1, 5 becomes (99, 100)
    // of size 642×505.
    return clientOnScreen(window).marginsAdded(*extents);
}

QStringList atomList(const QWidget *window, const QString &property)
{
    const QString line = runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window), property});
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringList atoms;
    for (const QString &atom : line.mid(equals + 1).split(u','))
        atoms.append(atom.trimmed());
    return atoms;
}

QList<quint32> numberList(const QWidget *window, const QString &property)
{
    QList<quint32> numbers;
    for (const QString &atom : atomList(window, property)) {
        bool ok = false;
        // Base 0 accepts both "0x2" and "2"; one unparsable entry empties the whole list.
        const quint32 number = atom.toUInt(&ok, 0);
        if (!ok)
            return {};
        numbers.append(number);
    }
    return numbers;
}

QString windowManagerName()
{
    // The root's check property names the manager's window by hex id, whose quoted _NET_WM_NAME is
    // read next.
    const QRegularExpression id(QStringLiteral("window id # (0x[0-9a-fA-F]+)"));
    const QRegularExpressionMatch check =
        id.match(runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}));
    if (!check.hasMatch())
        return {};
    const QRegularExpression name(QStringLiteral("= \"(.*)\""));
    const QRegularExpressionMatch named = name.match(
        runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), check.captured(1), QStringLiteral("_NET_WM_NAME")}));
    return named.hasMatch() ? named.captured(1) : QString();
}

bool xdotool(const QStringList &arguments)
{
    // execute returns a negative code when the program cannot start or crashes, so only exit code
    // 0 counts as success.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace tessavel::testing
