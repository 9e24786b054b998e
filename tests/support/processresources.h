#pragma once

// What this process holds, read from /proc (on Windows: asked of the
// system): for tests that repeat an action many times and expect nothing to
// pile up.

#include <QDir>
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <psapi.h>
#endif

namespace tessavel::testing {

#ifdef Q_OS_WIN

// The working set is Windows' resident set.
inline qint64 residentKibibytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return qint64(counters.WorkingSetSize / 1024);
}

// Handles are what descriptors are on Linux: files, events, threads, keys.
inline qsizetype openDescriptorCount()
{
    DWORD handles = 0;
    if (!GetProcessHandleCount(GetCurrentProcess(), &handles))
        return -1;
    return qsizetype(handles);
}

#else

// Resident set size in KiB (VmRSS), or -1 if /proc cannot tell.
inline qint64 residentKibibytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // readAll, not atEnd/readLine: /proc files report size 0, and QFile
    // then thinks it is at the end before reading anything.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Open file descriptors. The entries are symlinks, most of them to things
// that are no files (sockets, pipes), hence System. The listing itself
// holds one descriptor while it runs, the same each time, so counts stay
// comparable.
inline qsizetype openDescriptorCount()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
        .size();
}

#endif

} // namespace tessavel::testing
