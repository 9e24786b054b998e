#include "processusage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace tessavel::bench {

namespace {

std::optional<qint64> rssKiBOf(const QString &statusPath)
{
    // /proc files report a size of 0: read until the end rather than by size.
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return std::nullopt;
}

} // namespace

ProcessUsage ownUsage()
{
    ProcessUsage usage;
    usage.rssKiB = rssKiBOf(QStringLiteral("/proc/self/status")).value_or(-1);
    usage.openFds = int(QDir(QStringLiteral("/proc/self/fd"))
                            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                            .size());
    return usage;
}

std::optional<qint64> displayServerRssKiB()
{
    // ":99" or ":99.0"; a local X server writes its pid to /tmp/.X99-lock.
    const QString display = qEnvironmentVariable("DISPLAY");
    if (!display.startsWith(u':'))
        return std::nullopt;
    const QString number = display.mid(1).section(u'.', 0, 0);
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
    if (!lock.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 pid = lock.readAll().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return rssKiBOf(QStringLiteral("/proc/%1/status").arg(pid));
}

} // namespace tessavel::bench
