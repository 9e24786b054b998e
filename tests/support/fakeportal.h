#pragma once

// Stands in for the desktop portal on a private bus: owns its name and
// answers Screenshot.PickColor as the test tells it to, through the same
// Request object and Response signal as a real portal.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include <array>

namespace tessavel::testing {

class FakePortal final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    enum class Answer {
        Colour,          // response 0 with colour
        Cancel,          // response 1
        ColourFirst,     // response 0 sent before the call's own reply
        None,            // never answers, as a user who walks away
    };

    // Serves on its own connection to the bus at address.
    explicit FakePortal(const QString &busAddress);
    ~FakePortal() override;

    bool serving() const { return m_serving; }

    Answer answer = Answer::Colour;
    std::array<double, 3> colour{0.2, 0.4, 0.6};
    int delayMs = 0;
    int calls = 0;
    QVariantMap lastOptions;

public slots:
    QDBusObjectPath PickColor(const QString &parentWindow, const QVariantMap &options);

private:
    void respond(const QString &path, uint response);

    QDBusConnection m_connection;
    bool m_serving = false;
};

// A portal of the time before colour picking: Screenshot has no PickColor.
class OldPortal final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    explicit OldPortal(const QString &busAddress);
    ~OldPortal() override;

    bool serving() const { return m_serving; }

public slots:
    QDBusObjectPath Screenshot(const QString &parentWindow, const QVariantMap &options);

private:
    QDBusConnection m_connection;
    bool m_serving = false;
};

} // namespace tessavel::testing
