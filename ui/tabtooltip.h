#pragma once

#include "tooltiptiming.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace tessavel {

class TabControl;

// Shows a page's tooltip when the pointer rests on its tab, with the timing
// of TooltipTiming. Never over the empty header row or page content.
class TabTooltip final : public QObject
{
    Q_OBJECT

public:
    explicit TabTooltip(TabControl *tabs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void userInput(QEvent::Type type);
    void sample();
    void apply(TooltipTiming::Action action);

    TabControl *m_tabs;
    TooltipTiming m_timing;
    QTimer m_sampler;
    QElapsedTimer m_clock;
};

} // namespace tessavel
