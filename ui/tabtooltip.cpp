/*
 * Drives the tab tooltip. A repeating timer samples the pointer and the tab under it, user input
 * is added from UserInputWatch, and both go to TooltipTiming; apply turns its verdict into a
 * QToolTip show or hide. Qt's own ToolTip events on the tab bar are eaten, so this is the only
 * path that shows the tooltip.
 */
#include "tabtooltip.h"

#include "tabcontrol.h"
#include "tooltipmarkup.h"
#include "userinputwatch.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTabBar>
#include <QToolTip>

namespace tessavel {

TabTooltip::TabTooltip(TabControl *tabs)
    : QObject(tabs)
    , m_tabs(tabs)
{
    m_clock.start();
    m_sampler.setInterval(TooltipTiming::kSampleMs);
    connect(&m_sampler, &QTimer::timeout, this, &TabTooltip::sample);
    m_sampler.start();
    // Qt's own tooltip event would show at its own pace; this class owns it.
    tabs->tabBar()->installEventFilter(this);
    if (UserInputWatch *watch = UserInputWatch::instance())
        connect(watch, &UserInputWatch::input, this, &TabTooltip::userInput);
}

bool TabTooltip::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows only the tab bar's ToolTip event; every other event goes on as
    // usual.
    return event->type() == QEvent::ToolTip && watched == m_tabs->tabBar();
}

void TabTooltip::userInput(QEvent::Type type)
{
    // A wheel turn while nothing is shown is not passed on, so scrolling over the tabs does not
    // suppress a tooltip that has yet to appear.
    if (m_timing.isShown() || type != QEvent::Wheel)
        apply(m_timing.userInput());
}

void TabTooltip::sample()
{
    const QPoint pointer = QCursor::pos();
    int tab = -1;
    QTabBar *bar = m_tabs->tabBar();
    // tab stays -1 when the bar is hidden, the window is inactive, the pointer is outside the bar,
    // or another widget lies over the bar at that point.
    if (bar->isVisible() && m_tabs->window()->isActiveWindow()) {
        const QPoint local = bar->mapFromGlobal(pointer);
        if (bar->rect().contains(local) && QApplication::widgetAt(pointer) == bar)
            tab = bar->tabAt(local);
    }
    apply(m_timing.sample(pointer, tab, m_clock.elapsed()));
}

void TabTooltip::apply(TooltipTiming::Action action)
{
    switch (action) {
    case TooltipTiming::Action::None:
        break;
    case TooltipTiming::Action::Show: {
        const int tab = m_timing.shownTab();
        QTabBar *bar = m_tabs->tabBar();
        // The tab's rect makes QToolTip hide the text once the cursor leaves that tab; kShowForMs
        // caps how long it stays up.
        QToolTip::showText(QCursor::pos(), tooltipMarkupToHtml(m_tabs->tooltipMarkup(tab)), bar,
                           bar->tabRect(tab), TooltipTiming::kShowForMs);
        break;
    }
    case TooltipTiming::Action::Hide:
        QToolTip::hideText();
        break;
    }
}

} // namespace tessavel
