// Every page photographed under a real X server, at the scale the test runs
// with (100% and 200%): no caption may be cut by its control. The pictures
// go to the build tree (screenshots/), never into the repository.

#include "tabcontrol.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

using namespace tessavel;
using testing::WindowFixture;

namespace {

// The ink of a one-line caption, in the control's own coordinates.
int inkWidth(const QWidget *widget, const QString &text)
{
    const QFontMetrics metrics = widget->fontMetrics();
    return metrics.boundingRect(text).right() + 1;
}

// Room a button leaves for its caption: inside the one-pixel border of a
// flat tag button, inside the style's bevel margins of a push button.
int buttonTextRoom(const QAbstractButton *button)
{
    auto *push = qobject_cast<const QPushButton *>(button);
    if (push && push->isFlat())
        return button->width() - 2;
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return button->width() - margin;
}

} // namespace

class ScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPage_data();
    void everyPage();

private:
    std::unique_ptr<WindowFixture> m_fixture;
    QString m_scale;
};

void ScreenshotTest::initTestCase()
{
    m_scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
    QDir().mkpath(QStringLiteral("screenshots"));
}

void ScreenshotTest::everyPage_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 9; ++page)
        QTest::newRow(QByteArray::number(page + 1).constData()) << page;
}

void ScreenshotTest::everyPage()
{
    QFETCH(int, page);
    MainWindow *window = m_fixture->window.get();
    window->tabs()->setCurrentIndex(page);
    QTest::qWait(50);

    QScreen *screen = window->screen();
    const QPixmap shot = screen->grabWindow(window->winId());
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.width(), qRound(window->width() * shot.devicePixelRatio()));
    shot.save(QStringLiteral("screenshots/page-%1-scale-%2.png").arg(page + 1).arg(m_scale));

    QStringList cut;
    const auto widgets = window->tabs()->page(page)->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (inkWidth(button, button->text()) > buttonTextRoom(button)
                || button->fontMetrics().height() > button->height())
                cut << button->objectName();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || label->wordWrap() || label->text().contains(u'\n'))
                continue;
            if (inkWidth(label, label->text()) > label->width()
                || label->fontMetrics().ascent() > label->height())
                cut << label->objectName();
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
}

QTEST_MAIN(ScreenshotTest)
#include "tst_screenshots_x11.moc"
