#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace tessavel {

// A left press on a window's background, a label, a group frame or a
// picture box moves the window as its title bar would. Buttons, text boxes
// and tab headers keep their presses.
//
// Qt's system move is used where the window manager offers it; without one
// (or where it is refused) the window follows the pointer by hand.
class DragAnywhere final : public QObject
{
    Q_OBJECT

public:
    // Installs the one filter on the application; idempotent.
    static void install();

    // Turns the behaviour on for window and everything in it.
    static void enable(QWidget *window);

    // A plain widget that stands for the window's background (the client
    // area, a tab page): a press on it moves the window too.
    static void markSurface(QWidget *widget);

    // Whether a press on widget moves its window.
    static bool isDragSurface(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    QPointer<QWidget> m_manualWindow;
    QPoint m_pressOffset;
};

} // namespace tessavel
