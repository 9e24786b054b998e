#pragma once

#include "colourvalue.h"
#include "cursorpoint.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

class QLabel;
class QTimer;
class QWidget;

namespace tessavel {
class ScreenReader;
}

namespace tessavel::tools {

// "屏幕取色器": every tick of 时钟1 reads the colour under the mouse cursor
// and shows it as "当前颜色值：#RRGGBB" in the value label and as the
// swatch's background. The picker and its timer are children of the main
// window: the timer starts with the window, runs whichever page is shown
// and goes when the window goes. The label and swatch join when their page
// is built, and show the last tick's colour at once.
class ColourPicker final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kInterval{300};

    ColourPicker(CursorPoint &cursorPoint, ScreenReader &reader, QWidget *window);
    ~ColourPicker() override;

    QTimer *timer() const { return m_timer; }

    // Where every tick shows from now on, starting with the last one.
    void showIn(QLabel *valueLabel, QWidget *swatch);

    // One tick: cursor into CursorPoint, the pixel there into label and swatch.
    void sampleScreenColour();

private:
    void show(ColourComponents components);

    CursorPoint &m_cursorPoint;
    ScreenReader &m_reader;
    QTimer *m_timer;
    std::optional<ColourComponents> m_last;
    QPointer<QLabel> m_valueLabel;
    QPointer<QWidget> m_swatch;
};

} // namespace tessavel::tools
