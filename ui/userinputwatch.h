#pragma once

#include <QEvent>
#include <QObject>

namespace tessavel {

// Tells whoever listens that the user pressed a mouse button, turned the
// wheel or pressed a key, anywhere in the program: the tab tooltips hide
// then. One filter on the application, installed once with the
// application rules, so that no window installs application-wide filters
// of its own.
class UserInputWatch final : public QObject
{
    Q_OBJECT

public:
    // Installs the filter; idempotent.
    static void install();
    // The installed watch, or nullptr before install().
    static UserInputWatch *instance();

signals:
    void input(QEvent::Type type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace tessavel
