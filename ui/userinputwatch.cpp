/*
 * Puts one application-wide filter, owned by the application, in place. It reports mouse presses,
 * double-clicks, wheel turns and key presses through input. It always returns false, so no event
 * is ever consumed.
 */
#include "userinputwatch.h"

#include <QCoreApplication>

namespace tessavel {

namespace {

UserInputWatch *theWatch = nullptr;

} // namespace

void UserInputWatch::install()
{
    if (theWatch)
        return;
    theWatch = new UserInputWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(theWatch);
}

UserInputWatch *UserInputWatch::instance()
{
    return theWatch;
}

bool UserInputWatch::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        emit input(event->type());
        break;
    default:
        break;
    }
    return false;
}

} // namespace tessavel
