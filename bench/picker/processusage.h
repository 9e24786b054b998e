#pragma once

#include <QtGlobal>

#include <optional>

namespace tessavel::bench {

// What a process holds right now, from /proc.
struct ProcessUsage
{
    qint64 rssKiB = 0;
    int openFds = 0; // including the one that counts them
};

ProcessUsage ownUsage();

// The resident size of the X server behind DISPLAY, which holds whatever
// pixmaps or contexts a client leaves behind there. Nothing when the server
// is not on this machine or its lock file is unreadable.
std::optional<qint64> displayServerRssKiB();

} // namespace tessavel::bench
