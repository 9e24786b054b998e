#include "colourpicker.h"

#include "backgroundfill.h"
#include "screencolour.h"
#include "screenreader.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

namespace tessavel::tools {

QString ColourPicker::unreadableScreenNotice()
{
    return QStringLiteral("此桌面无法实时取色");
}

QString ColourPicker::noPortalNotice()
{
    return QStringLiteral("桌面没有取色服务");
}

QString ColourPicker::noColourPickerNotice()
{
    return QStringLiteral("桌面服务不能取色");
}

QString ColourPicker::failedPickNotice()
{
    return QStringLiteral("取色未成功");
}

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

void ColourPicker::showIn(QLabel *valueLabel, QWidget *swatch, QAbstractButton *pickButton)
{
    m_valueLabel = valueLabel;
    m_swatch = swatch;
    if (pickButton) {
        pickButton->setVisible(!m_reader.screenReadable());
        connect(pickButton, &QAbstractButton::clicked, this, &ColourPicker::pickThroughDesktop);
    }
    if (m_last)
        show(*m_last);
}

void ColourPicker::sampleScreenColour()
{
    // Said once; after that the label holds the notice, or a colour the
    // user picked, until the next pick.
    if (!m_reader.screenReadable()) {
        if (!m_last) {
            m_last = unreadableScreenNotice();
            show(*m_last);
        }
        return;
    }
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

void ColourPicker::pickThroughDesktop()
{
    // The reader may answer after the window and its picker are gone.
    m_reader.pickColour([picker = QPointer<ColourPicker>(this)](const ColourPick &pick) {
        if (picker)
            picker->takePick(pick);
    });
}

void ColourPicker::takePick(const ColourPick &pick)
{
    switch (pick.outcome) {
    case ColourPick::Outcome::Picked:
        m_last = splitColourValue(colourValueOf(pick.colour));
        break;
    case ColourPick::Outcome::Cancelled:
        return;
    case ColourPick::Outcome::NoPortal:
        m_last = noPortalNotice();
        break;
    case ColourPick::Outcome::NoColourPicker:
        m_last = noColourPickerNotice();
        break;
    case ColourPick::Outcome::Failed:
        m_last = failedPickNotice();
        break;
    }
    show(*m_last);
}

void ColourPicker::show(const Shown &shown)
{
    if (const auto *components = std::get_if<ColourComponents>(&shown)) {
        if (m_valueLabel)
            m_valueLabel->setText(colourValueCaption(*components));
        if (m_swatch)
            fillBackground(m_swatch, colourOf(combineColourValue(*components)));
        return;
    }
    // A notice, and no colour beside it that could be taken for a reading.
    if (m_valueLabel)
        m_valueLabel->setText(std::get<QString>(shown));
    if (m_swatch)
        clearBackground(m_swatch);
}

} // namespace tessavel::tools
