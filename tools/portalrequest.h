#pragma once

#include "screenreader.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace tessavel::tools {

// One PickColor call and the portal Request object that answers it. It
// listens on the Request's path before the call goes out, since the portal
// may answer before its reply to the call arrives, and deletes itself once
// the answer is handed on.
class PortalRequest final : public QObject
{
    Q_OBJECT

public:
    PortalRequest(const QDBusConnection &bus, ScreenReader::PickDone done);

    void start(const QString &parentWindow);

private slots:
    void handleResponse(uint response, const QVariantMap &results);

private:
    void handleReply(QDBusPendingCallWatcher *watcher);
    bool listenOn(const QString &path);
    void stopListening();
    void finish(const ColourPick &pick);

    QDBusConnection m_bus;
    ScreenReader::PickDone m_done;
    QString m_path;
    bool m_finished = false;
};

} // namespace tessavel::tools
