#include "colourpicker.h"

#include "backgroundfill.h"
#include "colourvalue.h"

#include <QLabel>
#include <QTimer>

namespace tessavel::tools {

ColourPicker::ColourPicker(CursorPoint &cursorPoint, QLabel *valueLabel, QWidget *swatch,
                           std::unique_ptr<ScreenReader> reader, QWidget *window)
    : QObject(window)
    , m_cursorPoint(cursorPoint)
    , m_valueLabel(valueLabel)
    , m_swatch(swatch)
    , m_reader(std::move(reader))
    , m_timer(new QTimer(window))
{
    setObjectName(QStringLiteral("ColourPicker"));
    m_timer->setObjectName(QStringLiteral("时钟1"));
    m_timer->setInterval(kInterval);
    connect(m_timer, &QTimer::timeout, this, &ColourPicker::sampleScreenColour);
    m_timer->start();
}

ColourPicker::~ColourPicker() = default;

void ColourPicker::setScreenReader(std::unique_ptr<ScreenReader> reader)
{
    m_reader = std::move(reader);
}

void ColourPicker::sampleScreenColour()
{
    // A failed cursor read keeps the last position, and the pixel there is
    // read all the same.
    if (const std::optional<QPoint> cursor = m_reader->cursorPosition()) {
        m_cursorPoint.x = cursor->x();
        m_cursorPoint.y = cursor->y();
    }
    const std::optional<QColor> pixel = m_reader->pixelAt(QPoint(m_cursorPoint.x, m_cursorPoint.y));
    const ColourComponents components = splitColourValue(pixel ? colourValueOf(*pixel) : kFailedPixelValue);

    m_valueLabel->setText(colourValueCaption(components));
    fillBackground(m_swatch, colourOf(combineColourValue(components)));
}

} // namespace tessavel::tools
