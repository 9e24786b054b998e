/*
 * Sets a widget's own background. fillBackground puts the colour in the palette's Window role and
 * turns on auto-fill; clearBackground turns auto-fill off and repaints.
 */
#include "backgroundfill.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tessavel::tools {

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void clearBackground(QWidget *widget)
{
    widget->setAutoFillBackground(false);
    widget->update();
}

} // namespace tessavel::tools
