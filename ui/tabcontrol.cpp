#include "tabcontrol.h"

#include "draganywhere.h"
#include "fonts.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace tessavel {

TabControl::TabControl(QWidget *parent)
    : QWidget(parent)
    , m_tabBar(new QTabBar(this))
{
    setObjectName(QStringLiteral("高级选择夹1"));
    m_tabBar->setObjectName(QStringLiteral("高级选择夹1.tabs"));
    m_tabBar->setFont(fonts::songPixels(12));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(true);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        emit currentChanged(index);
    });
}

void TabControl::setPageFiller(PageFiller fill)
{
    m_fill = std::move(fill);
}

QWidget *TabControl::addPage(const QString &caption, const QString &tooltipMarkup)
{
    auto *page = new QWidget(this);
    page->setGeometry(rect());
    DragAnywhere::markSurface(page);
    page->setAccessibleName(caption);
    m_pages.append(page);
    m_filled.append(false);
    m_tooltips.append(tooltipMarkup);
    m_tabBar->addTab(caption);
    m_tabBar->raise();
    showPage(m_tabBar->currentIndex());
    return page;
}

int TabControl::count() const { return m_pages.size(); }
int TabControl::currentIndex() const { return m_tabBar->currentIndex(); }
void TabControl::setCurrentIndex(int index) { m_tabBar->setCurrentIndex(index); }
QWidget *TabControl::page(int index) const { return m_pages.value(index, nullptr); }
QString TabControl::tooltipMarkup(int index) const { return m_tooltips.value(index); }

void TabControl::showPage(int index)
{
    // Filled while still hidden: children made on a visible parent would
    // stay hidden.
    if (index >= 0 && index < m_pages.size() && !m_filled[index])
        fill(index);
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
    m_tabBar->raise();
}

void TabControl::fill(int index)
{
    m_filled[index] = true;
    if (!m_fill)
        return;
    m_fill(index, m_pages[index]);
    keepFocusOrder(index);
}

namespace {

// The widgets under root that Tab reaches, in the order of the window's
// focus chain.
QList<QWidget *> tabStopsIn(const QWidget *root)
{
    QList<QWidget *> stops;
    QWidget *window = root->window();
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (root->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops.append(w);
    }
    return stops;
}

} // namespace

void TabControl::keepFocusOrder(int index)
{
    // New widgets join the end of the window's focus chain. A page filled
    // after a later one moves its tab stops back behind those of the
    // nearest earlier page, where filling every page in order puts them.
    bool laterFilled = false;
    for (qsizetype i = index + 1; i < m_pages.size(); ++i)
        laterFilled = laterFilled || m_filled[i];
    if (!laterFilled)
        return;
    QWidget *anchor = nullptr;
    for (int i = index - 1; i >= 0 && !anchor; --i) {
        if (m_filled[i] && !tabStopsIn(m_pages[i]).isEmpty())
            anchor = tabStopsIn(m_pages[i]).constLast();
    }
    if (!anchor)
        return;
    const QList<QWidget *> stops = tabStopsIn(m_pages[index]);
    for (QWidget *stop : stops) {
        QWidget::setTabOrder(anchor, stop);
        anchor = stop;
    }
}

void TabControl::resizeEvent(QResizeEvent *)
{
    m_tabBar->setGeometry(0, 0, width(), m_tabBar->sizeHint().height());
    for (QWidget *page : std::as_const(m_pages))
        page->setGeometry(rect());
}

void TabControl::paintEvent(QPaintEvent *)
{
    // The page frame below the header row, as a tab widget draws it.
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_tabBar->sizeHint();
    option.tabBarRect = m_tabBar->geometry();
    const int top = m_tabBar->geometry().bottom() + 1 - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    option.rect = QRect(0, top, width(), height() - top);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

} // namespace tessavel
