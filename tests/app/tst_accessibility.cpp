// Every control a user can reach has a name that assistive technology reads,
// and every page's controls can be reached with Tab.

#include "tabcontrol.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>

using namespace tessavel;
using testing::WindowFixture;

namespace {

// A widget that Qt gives no accessible interface yields an empty name, so it counts as unnamed.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Controls a user meets: buttons, boxes, labels and pictures. Scroll bars,
// viewports and frames are parts of other controls.
bool isUserControl(QWidget *widget)
{
    // Widgets with no object name, or with Qt's own "qt_" prefix, are parts Qt builds inside other
    // controls.
    if (qobject_cast<QScrollBar *>(widget) || widget->objectName().isEmpty()
        || widget->objectName().startsWith(u"qt_"))
        return false;
    return qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
        || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QLabel *>(widget);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsNamed();
    void captionsNameTheirControls();
    void everyPageIsReachableWithTab();
};

void AccessibilityTest::everyControlIsNamed()
{
    WindowFixture f;
    f.window->show();
    // Every page is opened before the children are collected, so the check covers the controls
    // each page has once it has been shown.
    f.openEveryPage();
    QStringList unnamed;
    const auto widgets = f.window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (isUserControl(widget) && accessibleName(widget).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    // The failure message lists every unnamed control by object name rather than stopping at the
    // first one.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
}

void AccessibilityTest::captionsNameTheirControls()
{
    WindowFixture f;
    f.openEveryPage();
    const auto widgets = f.window->findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *widget : widgets) {
        QString caption;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            caption = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            caption = label->text();
        // Only single-line captions are checked; a caption with a line break need not equal its
        // control's name.
        if (caption.isEmpty() || caption.contains(u'\n') || caption.contains(u'\r'))
            continue;
        QCOMPARE(accessibleName(widget), caption);
        // Names the widget whose caption has an ampersand that its accessible name lacks.
        QVERIFY2(!caption.contains(u'&') || accessibleName(widget).contains(u'&'),
                 qPrintable(widget->objectName()));
        ++checked;
    }
    // Guards against a silent pass: if no captions were found, the loop would check nothing at
    // all.
    QVERIFY(checked > 100);
}

void AccessibilityTest::everyPageIsReachableWithTab()
{
    WindowFixture f;
    f.window->show();
    // keyClick goes to the focus widget, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    TabControl *tabs = f.window->tabs();
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QList<QWidget *> expected;
        const auto widgets = tabs->page(page)->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Expected are the visible widgets whose focus policy includes Tab focus.
            if (widget->isVisible() && widget->focusPolicy() & Qt::TabFocus)
                expected << widget;
        }
        // Each walk starts from the tab bar.
        tabs->tabBar()->setFocus();
        QSet<QWidget *> seen;
        // The Tab chain wraps around, so 300 presses visit every reachable stop; a page with more
        // stops than that would show some as unreached.
        for (int step = 0; step < 300; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.insert(QApplication::focusWidget());
        }
        // A failure names the page by its tab text and the widget by its object name.
        for (QWidget *widget : std::as_const(expected))
            QVERIFY2(seen.contains(widget), qPrintable(tabs->tabBar()->tabText(page) + u' ' + widget->objectName()));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
