#pragma once

// A D-Bus session bus of the test's own: dbus-daemon with
// private-bus.conf, which lists no service directories, so nothing on it is
// started on demand and no real desktop service can answer in place of the
// test's fakes.

#include <QProcess>
#include <QString>

namespace tessavel::testing {

class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    // Empty when the daemon did not start.
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace tessavel::testing
