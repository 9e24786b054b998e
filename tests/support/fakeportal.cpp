/*
 * Serves a fake portal object on its own named connection to a given bus. PickColor returns a
 * Request path, and then, depending on the public answer field, sends a Response signal on that
 * path. OldPortal offers the same interface with only Screenshot. Each constructor records whether
 * connecting, claiming the service name and exporting slots all succeeded, and each destructor
 * undoes them.
 */
#include "fakeportal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QTimer>

namespace tessavel::testing {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

QDBusConnection connectionFor(const QString &busAddress, const QString &name)
{
    return QDBusConnection::connectToBus(busAddress, name);
}

bool serve(QDBusConnection &connection, QObject *portal)
{
    // Short-circuits: a dead connection skips registration, and a service name that cannot be
    // claimed skips the object export.
    return connection.isConnected() && connection.registerService(kService)
        && connection.registerObject(kPath, portal, QDBusConnection::ExportAllSlots);
}

void leave(QDBusConnection &connection, const QString &name)
{
    connection.unregisterObject(kPath);
    connection.unregisterService(kService);
    // Removes the named connection from Qt's registry, so a later portal of the same kind connects
    // afresh under that name.
    QDBusConnection::disconnectFromBus(name);
}

} // namespace

FakePortal::FakePortal(const QString &busAddress)
    : m_connection(connectionFor(busAddress, QStringLiteral("fake-portal")))
{
    m_serving = serve(m_connection, this);
}

FakePortal::~FakePortal()
{
    leave(m_connection, QStringLiteral("fake-portal"));
}

QDBusObjectPath FakePortal::PickColor(const QString &parentWindow, const QVariantMap &options)
{
    Q_UNUSED(parentWindow);
    ++calls;
    lastOptions = options;
    // The Request path as the portal makes it: the caller's unique name
    // without its colon, dots as underscores, then the caller's token.
    QString sender = message().service();
    // Example: sender ":1.42" with handle_token "t1" gives
    // "/org/freedesktop/portal/desktop/request/1_42/t1".
    sender.remove(0, 1).replace(u'.', u'_');
    const QString path = kPath + QStringLiteral("/request/") + sender + u'/'
        + options.value(QStringLiteral("handle_token")).toString();
    switch (answer) {
    case Answer::Colour:
        // Deferred through the event loop by delayMs, so the method reply carrying the path leaves
        // before the signal.
        QTimer::singleShot(delayMs, this, [this, path] { respond(path, 0); });
        break;
    case Answer::Cancel:
        QTimer::singleShot(delayMs, this, [this, path] { respond(path, 1); });
        break;
    case Answer::ColourFirst:
        // Sent synchronously, so the Response reaches the bus ahead of this call's own reply.
        respond(path, 0);
        break;
    case Answer::None:
        break;
    }
    return QDBusObjectPath(path);
}

void FakePortal::respond(const QString &path, uint response)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                     QStringLiteral("Response"));
    QVariantMap results;
    if (response == 0) {
        QDBusArgument rgb;
        rgb.beginStructure();
        // The colour goes out as a D-Bus struct of three doubles under "color"; a cancel sends
        // empty results.
        rgb << colour[0] << colour[1] << colour[2];
        rgb.endStructure();
        results.insert(QStringLiteral("color"), QVariant::fromValue(rgb));
    }
    signal << response << results;
    m_connection.send(signal);
}

OldPortal::OldPortal(const QString &busAddress)
    : m_connection(connectionFor(busAddress, QStringLiteral("old-portal")))
{
    m_serving = serve(m_connection, this);
}

OldPortal::~OldPortal()
{
    leave(m_connection, QStringLiteral("old-portal"));
}

QDBusObjectPath OldPortal::Screenshot(const QString &parentWindow, const QVariantMap &options)
{
    Q_UNUSED(parentWindow);
    Q_UNUSED(options);
    // A fixed path on which no Response is ever sent.
    return QDBusObjectPath(kPath + QStringLiteral("/request/none/none"));
}

} // namespace tessavel::testing
