#pragma once

#include "cursorpoint.h"
#include "screenreader.h"

#include <QObject>

#include <chrono>
#include <memory>

class QLabel;
class QTimer;
class QWidget;

namespace tessavel::tools {

// "屏幕取色器": every tick of 时钟1 reads the colour under the mouse cursor
// and shows it as "当前颜色值：#RRGGBB" in the value label and as the
// swatch's background. The picker and its timer are children of the main
// window: the timer starts with the window, runs whichever page is shown
// and goes when the window goes.
class ColourPicker final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kInterval{300};

    ColourPicker(CursorPoint &cursorPoint, QLabel *valueLabel, QWidget *swatch,
                 std::unique_ptr<ScreenReader> reader, QWidget *window);
    ~ColourPicker() override;

    // Where the next ticks read from; tests and benchmarks put their own here.
    void setScreenReader(std::unique_ptr<ScreenReader> reader);

    QTimer *timer() const { return m_timer; }

    // One tick: cursor into CursorPoint, the pixel there into label and swatch.
    void sampleScreenColour();

private:
    CursorPoint &m_cursorPoint;
    QLabel *m_valueLabel;
    QWidget *m_swatch;
    std::unique_ptr<ScreenReader> m_reader;
    QTimer *m_timer;
};

} // namespace tessavel::tools
