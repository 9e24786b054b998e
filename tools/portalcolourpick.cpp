#include "portalcolourpick.h"

#include "portalrequest.h"

#include <QCoreApplication>

namespace tessavel::tools {

PortalColourPick::PortalColourPick(const QDBusConnection &bus)
    : m_bus(bus)
{
}

void PortalColourPick::pick(const QString &parentWindow, ScreenReader::PickDone done)
{
    // Owned by the application until it answers, so that a pick still open
    // when the window goes does not answer into it: the picker's callback
    // guards itself.
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    auto *request = new PortalRequest(*m_bus, std::move(done));
    request->setParent(QCoreApplication::instance());
    request->start(parentWindow);
}

} // namespace tessavel::tools
