/*
 * Checks how the 小工具 page is laid out and how it starts, using WindowFixture to build the main
 * window and open the page. Controls are found by their object names, and shownText reads a group
 * box's title or a label's text, so one data-driven test can check each control's parent and
 * caption. Other tests check the picker's look before any sample, that its timer belongs to the
 * main window and dies with it, and that the converter panel in 分组框11 takes a dropped folder and
 * shows its plan in a separate window.
 */
#include "colourpicker.h"
#include "converterpanel.h"
#include "renderedcolour.h"
#include "tabcontrol.h"
#include "testsupport.h"
#include "toolspage.h"

#include <QFile>
#include <QGroupBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

// Both picker labels are expected to render this background before any sample.
const QColor kLightGrey(192, 192, 192);

// Any widget that is neither a group box nor a label gives an empty string, which rows with no
// caption expect.
QString shownText(QWidget *widget)
{
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return frame->title();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return {};
}

} // namespace

class ToolsPageTest final : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandInTheirFrames_data();
    void controlsStandInTheirFrames();
    void pickerStartsLightGreyAndEmpty();
    void timerRunsForTheWindowsLife();
    void converterPanelTakesTheNoticesPlace();
};

// Each row names a control, its parent's name (empty for a direct child of the page) and the
// caption it should show.
void ToolsPageTest::controlsStandInTheirFrames_data()
{
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");

    // The page itself is unnamed; the outer frame is its only child.
    QTest::newRow("分组框8") << u"分组框8"_s << QString() << QString();
    QTest::newRow("分组框9") << u"分组框9"_s << u"分组框8"_s << u"屏幕取色器"_s;
    QTest::newRow("分组框11") << u"分组框11"_s << u"分组框8"_s << u"模板编码转换"_s;
    QTest::newRow("图片框2") << u"图片框2"_s << u"分组框9"_s << QString();
    QTest::newRow("标签24") << u"标签24"_s << u"分组框9"_s << QString();
}

void ToolsPageTest::controlsStandInTheirFrames()
{
    QFETCH(QString, formName);
    QFETCH(QString, parentName);
    QFETCH(QString, text);

    WindowFixture fixture;
    QWidget *page = fixture.openPage(u"小工具");
    auto *control = fixture.find(formName);
    QVERIFY(control);
    // A direct child must also be the page's only direct child; deeper controls need the named
    // parent and must lie inside the page.
    if (parentName.isEmpty()) {
        QCOMPARE(control->parentWidget(), page);
        QCOMPARE(page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly), QList<QWidget *>{control});
    } else {
        QCOMPARE(control->parentWidget()->objectName(), parentName);
        QVERIFY(page->isAncestorOf(control));
    }
    QCOMPARE(shownText(control), text);
}

void ToolsPageTest::pickerStartsLightGreyAndEmpty()
{
    WindowFixture fixture;
    fixture.openPage(u"小工具");
    auto *swatch = fixture.find<QLabel>(u"图片框2"_s);
    auto *value = fixture.find<QLabel>(u"标签24"_s);
    QVERIFY(swatch && value);

    // No event loop has run since the window was built, so no tick has moved the stored cursor
    // from (0, 0).
    QCOMPARE(fixture.cursorPoint.x, 0);
    QCOMPARE(fixture.cursorPoint.y, 0);

    QVERIFY(value->text().isEmpty());
    QCOMPARE(value->alignment(), Qt::AlignCenter);
    QVERIFY(!value->wordWrap());
    QCOMPARE(value->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(value->frameShape(), QFrame::NoFrame);
    // Grabbing renders off screen, so the window need not be shown for this colour check.
    QCOMPARE(renderedCentreColour(value), kLightGrey);

    // With no pixmap the grey comes from the background, not an image.
    QVERIFY(swatch->pixmap().isNull());
    QCOMPARE(swatch->frameShape(), QFrame::Box);
    QCOMPARE(swatch->frameShadow(), QFrame::Plain);
    QCOMPARE(swatch->lineWidth(), 1);
    QCOMPARE(renderedCentreColour(swatch), kLightGrey);
    const QImage rendered = swatch->grab().toImage();
    // Pixel (0, mid-height) lies on the swatch's 1-pixel plain box frame, which is expected to
    // render black.
    QCOMPARE(rendered.pixelColor(0, rendered.height() / 2), QColor(Qt::black));
}

// The page is never opened here: 时钟1 must exist and run from the window's construction, parented
// to the window and repeating every 300 ms.
void ToolsPageTest::timerRunsForTheWindowsLife()
{
    auto fixture = std::make_unique<WindowFixture>();
    QPointer<QTimer> timer = fixture->find<QTimer>(u"时钟1"_s);
    QPointer<tools::ColourPicker> picker = fixture->window->findChild<tools::ColourPicker *>();
    QVERIFY(timer && picker);
    QCOMPARE(picker->timer(), timer.data());

    QCOMPARE(timer->parent(), fixture->window.get());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 300);
    QVERIFY(!timer->isSingleShot());

    // QPointer turns null once its object is deleted, so the two checks show the timer and picker
    // go with the window.
    fixture.reset();
    QVERIFY(!timer);
    QVERIFY(!picker);
}

void ToolsPageTest::converterPanelTakesTheNoticesPlace()
{
    WindowFixture fixture;
    fixture.openPage(u"小工具");
    // No widget named 标签26 may be found.
    QVERIFY(!fixture.find(u"标签26"_s));
    auto *frame = fixture.find<QGroupBox>(u"分组框11"_s);
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(230, 14, 488, 184));
    QCOMPARE(frame->title(), u"模板编码转换"_s);
    auto *panel = fixture.find<tools::ConverterPanel>(u"模板编码转换面板"_s);
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), frame);
    // The panel must lie wholly inside the frame's own rectangle.
    QVERIFY(frame->rect().contains(panel->geometry()));
    QVERIFY(panel->acceptDrops());

    // A folder handed to it opens the plan in its own window.
    QTemporaryDir dir;
    // A folder holding one non-UTF-8 HTML file, so the plan should have a single entry marked for
    // conversion.
    QFile file(dir.filePath(u"index.html"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<p>\xCB\xCE\xCC\xE5</p>");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.path())});
    // Only the drag-enter is sent, to check the panel accepts a folder URL; the conversion is then
    // started directly through convert.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &enter);
    QVERIFY(enter.isAccepted());
    panel->convert({dir.path()});
    converter::ConversionWindow *window = panel->conversionWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"模板编码转换"_s);
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    // The spy is attached after convert returns, so planShown must come later from the event loop,
    // within 10 s.
    QSignalSpy shown(window, &converter::ConversionWindow::planShown);
    QVERIFY(shown.wait(10000));
    QCOMPARE(window->plan().entries.size(), 1);
    QCOMPARE(window->plan().entries.first().verdict.action, converter::Action::Convert);
}

QTEST_MAIN(ToolsPageTest)
#include "tst_toolspage.moc"
