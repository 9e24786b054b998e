#pragma once

#include "screenreader.h"

#include <QDBusConnection>

#include <optional>

namespace tessavel::tools {

// One-shot colour picks through the desktop portal's Screenshot.PickColor:
// the desktop lets the user click any point of the screen and answers with
// its colour. Works wherever a portal runs, Wayland included, where no
// program may read the screen itself. Every call is asynchronous; a pick
// that the user leaves open blocks nothing.
class PortalColourPick final
{
public:
    // On the session bus, reached at the first pick: a program that never
    // picks never talks to the bus.
    PortalColourPick() = default;
    explicit PortalColourPick(const QDBusConnection &bus);

    // Starts a pick; done is called exactly once, from the event loop.
    // parentWindow is the portal's window identifier ("x11:…"), or empty.
    void pick(const QString &parentWindow, ScreenReader::PickDone done);

private:
    std::optional<QDBusConnection> m_bus;
};

} // namespace tessavel::tools
