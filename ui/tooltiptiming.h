#pragma once

#include <QPoint>

namespace tessavel {

// When a tab's tooltip shows and hides. Pure logic, fed with pointer samples
// every kSampleMs and with user input; the widget side only renders.
class TooltipTiming
{
public:
    static constexpr int kSampleMs = 200;
    static constexpr int kRestMs = 300;
    static constexpr int kShowForMs = 8000;

    enum class Action { None, Show, Hide };

    // tab: the tab under the pointer, or -1 for none.
    Action sample(QPoint pointer, int tab, qint64 nowMs);
    // A mouse button, the wheel or a key: hide, and stay hidden until the
    // pointer moves again.
    Action userInput();

    bool isShown() const { return m_shownTab >= 0; }
    int shownTab() const { return m_shownTab; }

private:
    Action hide();

    bool m_hasSample = false;
    QPoint m_lastPointer;
    qint64 m_lastMovedMs = 0;
    qint64 m_shownAtMs = 0;
    int m_shownTab = -1;
    bool m_suppressed = false;
};

} // namespace tessavel
