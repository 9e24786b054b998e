#pragma once

#include <QWidget>

class QTabBar;

namespace tessavel {

// 高级选择夹1. Unlike QTabWidget, every page covers the whole control, tab
// header row included, so the page's children are placed relative to the
// control's own top-left corner exactly as the form gives them.
class TabControl final : public QWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent = nullptr);

    // Adds a page and returns it; the caller fills it. The tooltip is in the
    // small mark-up that TabTooltip renders.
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

    QTabBar *m_tabBar;
    QList<QWidget *> m_pages;
    QStringList m_tooltips;
};

} // namespace tessavel
