#include "flatbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessavel {

FlatButton::FlatButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setFlat(true);
    setAutoDefault(false);
    setDefault(false);
    setAccessibleName(caption);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Flat buttons lose their frame in most styles; draw a thin one, and
    // never the focus rectangle.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    const QColor border = (isDown() || underMouse()) ? palette().color(QPalette::Highlight)
                                                    : palette().color(QPalette::Mid);
    painter.setPen(border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tessavel
