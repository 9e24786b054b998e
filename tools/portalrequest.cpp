#include "portalrequest.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <algorithm>

namespace tessavel::tools {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");

// The portal's answers to a Request: 0 done, 1 cancelled by the user,
// anything else ended some other way.
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;

// Unique among the program's requests on one connection, as the portal
// asks of handle_token.
QString nextToken()
{
    static unsigned counter = 0;
    return QStringLiteral("tessavel%1").arg(++counter);
}

// Where the portal puts the Request for a token: the caller's unique name
// without its colon, dots as underscores.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(u'.', u'_');
    return kDesktopPath + QStringLiteral("/request/") + sender + u'/' + token;
}

int componentOf(double fraction)
{
    return qRound(std::clamp(fraction, 0.0, 1.0) * 255.0);
}

ColourPick pickFrom(const QVariantMap &results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>())
        return {ColourPick::Outcome::Failed};
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != u"(ddd)")
        return {ColourPick::Outcome::Failed};
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return {ColourPick::Outcome::Picked, QColor(componentOf(red), componentOf(green), componentOf(blue))};
}

ColourPick::Outcome outcomeOfError(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return ColourPick::Outcome::NoPortal;
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownObject:
        return ColourPick::Outcome::NoColourPicker;
    default:
        // Qt has no constant for this one: the name went away between the
        // bus's lookup and the call.
        if (error.name() == u"org.freedesktop.DBus.Error.NameHasNoOwner")
            return ColourPick::Outcome::NoPortal;
        return ColourPick::Outcome::Failed;
    }
}

} // namespace

PortalRequest::PortalRequest(const QDBusConnection &bus, ScreenReader::PickDone done)
    : m_bus(bus)
    , m_done(std::move(done))
{
}

void PortalRequest::start(const QString &parentWindow)
{
    if (!m_bus.isConnected()) {
        // Answered from the event loop all the same, as the caller expects.
        QTimer::singleShot(0, this, [this] { finish({ColourPick::Outcome::NoPortal}); });
        return;
    }
    const QString token = nextToken();
    listenOn(requestPath(m_bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kDesktopPath, kScreenshot, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalRequest::handleReply);
}

void PortalRequest::handleReply(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    if (m_finished)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        finish({outcomeOfError(reply.error())});
        return;
    }
    // A portal older than handle_token puts the Request elsewhere.
    const QString path = reply.value().path();
    if (path != m_path) {
        stopListening();
        if (!listenOn(path))
            finish({ColourPick::Outcome::Failed});
    }
}

void PortalRequest::handleResponse(uint response, const QVariantMap &results)
{
    if (m_finished)
        return;
    if (response == kResponseSuccess)
        finish(pickFrom(results));
    else if (response == kResponseCancelled)
        finish({ColourPick::Outcome::Cancelled});
    else
        finish({ColourPick::Outcome::Failed});
}

bool PortalRequest::listenOn(const QString &path)
{
    m_path = path;
    return m_bus.connect(kService, path, kRequest, kResponse, this, SLOT(handleResponse(uint, QVariantMap)));
}

void PortalRequest::stopListening()
{
    if (!m_path.isEmpty())
        m_bus.disconnect(kService, m_path, kRequest, kResponse, this, SLOT(handleResponse(uint, QVariantMap)));
    m_path.clear();
}

void PortalRequest::finish(const ColourPick &pick)
{
    m_finished = true;
    stopListening();
    deleteLater();
    if (m_done)
        m_done(pick);
}

} // namespace tessavel::tools
