#pragma once

#include <QWidget>

#include <functional>

class QTabBar;

namespace tessavel {

// 高级选择夹1. Unlike QTabWidget, every page covers the whole control, tab
// header row included, so the page's children are placed relative to the
// control's own top-left corner exactly as the form gives them.
//
// A page gets its controls when it is first shown: the first frame pays
// only for the first page. Once filled, a page is the same as if every
// page had been filled at the start, tab order included.
class TabControl final : public QWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent = nullptr);

    // Called once for each page, just before the page is first shown, to
    // put its controls in it. Set before the first page is added.
    using PageFiller = std::function<void(int index, QWidget *page)>;
    void setPageFiller(PageFiller fill);

    // Adds an empty page and returns it; the filler fills it when it is
    // first shown. The tooltip is in the small mark-up that TabTooltip
    // renders.
    QWidget *addPage(const QString &caption, const QString &tooltipMarkup);

    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget *page(int index) const;
    QString tooltipMarkup(int index) const;
    QTabBar *tabBar() const { return m_tabBar; }

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showPage(int index);
    void fill(int index);
    void keepFocusOrder(int index);

    QTabBar *m_tabBar;
    PageFiller m_fill;
    QList<QWidget *> m_pages;
    QList<bool> m_filled;
    QStringList m_tooltips;
};

} // namespace tessavel
