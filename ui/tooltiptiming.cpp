/*
 * Any pointer move restarts the rest clock, lifts suppression and hides a shown tooltip. A still
 * pointer over a tab for kRestMs shows it, and after kShowForMs it hides and stays hidden until
 * the next move.
 */
#include "tooltiptiming.h"

namespace tessavel {

TooltipTiming::Action TooltipTiming::sample(QPoint pointer, int tab, qint64 nowMs)
{
    const bool moved = !m_hasSample || pointer != m_lastPointer;
    m_hasSample = true;
    m_lastPointer = pointer;
    if (moved) {
        m_lastMovedMs = nowMs;
        m_suppressed = false;
        return isShown() ? hide() : Action::None;
    }
    if (isShown()) {
        if (nowMs - m_shownAtMs >= kShowForMs) {
            m_suppressed = true;
            return hide();
        }
        return Action::None;
    }
    // With a 200 ms sample interval, a pointer that stopped at sample t=1000 gives nothing at 1200
    // (200 < 300) and shows the tooltip at 1400.
    if (tab < 0 || m_suppressed || nowMs - m_lastMovedMs < kRestMs)
        return Action::None;
    m_shownTab = tab;
    m_shownAtMs = nowMs;
    return Action::Show;
}

TooltipTiming::Action TooltipTiming::userInput()
{
    m_suppressed = true;
    return isShown() ? hide() : Action::None;
}

TooltipTiming::Action TooltipTiming::hide()
{
    m_shownTab = -1;
    return Action::Hide;
}

} // namespace tessavel
