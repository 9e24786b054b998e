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

QWidget *TabControl::addPage(const QString &caption, const QString &tooltipMarkup)
{
    auto *page = new QWidget(this);
    page->setGeometry(rect());
    DragAnywhere::markSurface(page);
    page->setAccessibleName(caption);
    m_pages.append(page);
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
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
    m_tabBar->raise();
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
