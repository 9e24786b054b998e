#pragma once

#include "colourvalue.h"
#include "cursorpoint.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>
#include <variant>

class QAbstractButton;
class QLabel;
class QTimer;
class QWidget;

namespace tessavel {
class ScreenReader;
struct ColourPick;
}

namespace tessavel::tools {

// "屏幕取色器": every tick of 时钟1 reads the colour under the mouse cursor
// and shows it as "当前颜色值：#RRGGBB" in the value label and as the
// swatch's background. The picker and its timer are children of the main
// window: the timer starts with the window, runs whichever page is shown
// and goes when the window goes. The label and swatch join when their page
// is built, and show the last tick's colour at once.
//
// Where the desktop shows no program its screen, a tick could only show a
// colour nobody read; the label says so instead, the swatch stays empty,
// and the pick button lets the user pick one point through the desktop.
class ColourPicker final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kInterval{300};

    // What the value label says where no colour can be shown.
    static QString unreadableScreenNotice();
    static QString noPortalNotice();
    static QString noColourPickerNotice();
    static QString failedPickNotice();

    ColourPicker(CursorPoint &cursorPoint, ScreenReader &reader, QWidget *window);
    ~ColourPicker() override;

    QTimer *timer() const { return m_timer; }

    // Where every tick shows from now on, starting with the last one; the
    // pick button is offered where ticks cannot read the screen.
    void showIn(QLabel *valueLabel, QWidget *swatch, QAbstractButton *pickButton = nullptr);

    // One tick: cursor into CursorPoint, the pixel there into label and swatch.
    void sampleScreenColour();

    // Asks the desktop for one pick; the answer shows when it comes.
    void pickThroughDesktop();

private:
    // A colour to show, or a notice where there is none.
    using Shown = std::variant<ColourComponents, QString>;

    void takePick(const ColourPick &pick);
    void show(const Shown &shown);

    CursorPoint &m_cursorPoint;
    ScreenReader &m_reader;
    QTimer *m_timer;
    std::optional<Shown> m_last;
    QPointer<QLabel> m_valueLabel;
    QPointer<QWidget> m_swatch;
};

} // namespace tessavel::tools
