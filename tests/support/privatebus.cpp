/*
 * Starts dbus-daemon in the foreground and takes the bus address from the first line it prints.
 * The destructor terminates the daemon and kills it after three seconds.
 */
#include "privatebus.h"

namespace tessavel::testing {

PrivateBus::PrivateBus()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    QStringLiteral("--config-file=") + QString::fromUtf8(TESSAVEL_PRIVATE_BUS_CONF)});
    if (!m_daemon.waitForStarted(5000))
        return;
    // Each wait lasts up to five seconds; if it times out, the address comes from whatever partial
    // output was read.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000))
        m_daemon.kill();
}

} // namespace tessavel::testing
