#pragma once

class QColor;
class QWidget;

namespace tessavel::tools {

// Paints widget's whole background in colour, as a form control's
// background colour setting does.
void fillBackground(QWidget *widget, const QColor &colour);

// Paints no background at all: what stands behind widget shows through.
void clearBackground(QWidget *widget);

} // namespace tessavel::tools
