#include "colourpicker.h"

#include "backgroundfill.h"
#include "screencolour.h"
#include "screenreader.h"

#include <QLabel>
#include <QTimer>

namespace tessavel::tools {

ColourPicker::ColourPicker(CursorPoint &cursorPoint, ScreenReader &reader, QWidget *window)
    : QObject(window)
    , m_cursorPoint(cursorPoint)
    , m_reader(reader)
    , m_timer(new QTimer(window))
{
    setObjectName(QStringLiteral("ColourPicker"));
    m_timer->setObjectName(QStringLiteral("时钟1"));
    m_timer->setInterval(kInterval);
    connect(m_timer, &QTimer::timeout, this, &ColourPicker::sampleScreenColour);
    m_timer->start();
}

ColourPicker::~ColourPicker() = default;

void ColourPicker::showIn(QLabel *valueLabel, QWidget *swatch)
{
    m_valueLabel = valueLabel;
    m_swatch = swatch;
    if (m_last)
        show(*m_last);
}

void ColourPicker::sampleScreenColour()
{
    // A failed cursor read keeps the last position, and the pixel there is
    // read all the same.
    if (const std::optional<QPoint> cursor = m_reader.cursorPosition()) {
        m_cursorPoint.x = cursor->x();
        m_cursorPoint.y = cursor->y();
    }
    const std::optional<QColor> pixel = m_reader.pixelAt(QPoint(m_cursorPoint.x, m_cursorPoint.y));
    m_last = splitColourValue(pixel ? colourValueOf(*pixel) : kFailedPixelValue);
    show(*m_last);
}

void ColourPicker::show(ColourComponents components)
{
    if (m_valueLabel)
        m_valueLabel->setText(colourValueCaption(components));
    if (m_swatch)
        fillBackground(m_swatch, colourOf(combineColourValue(components)));
}

} // namespace tessavel::tools
