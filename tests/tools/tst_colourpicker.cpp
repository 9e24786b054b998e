/*
 * Drives the colour picker against a fake screen reader and checks what it stores and shows after
 * each sample. PickerFixture builds the main window through WindowFixture and keeps that window's
 * screen reader as a FakeScreenReader, so each test can set the cursor and pixel the fake answers
 * with and read back the points it was asked for. Most tests call sampleScreenColour by hand and
 * compare the stored cursor point, the list of pixel reads, the caption of 标签24 and the colour of
 * 图片框2, both in its palette and as painted. The last test instead lets the window's own timer tick
 * while pages change.
 */
#include "colourpicker.h"
#include "renderedcolour.h"
#include "tabcontrol.h"
#include "testsupport.h"

#include <QLabel>
#include <QList>
#include <QTest>

#include <memory>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

// The main window with the picker reading from a fake desktop.
struct PickerFixture : WindowFixture
{
    // The static_cast relies on the default WindowFixture holding a FakeScreenReader in screen; it
    // checks nothing at run time.
    PickerFixture()
        : reader(static_cast<FakeScreenReader *>(screen.get()))
    {
    }

    tools::ColourPicker *picker() const { return window->findChild<tools::ColourPicker *>(); }
    // Null until the 小工具 page has been built, which sampleGoesOnWhileAnotherPageIsShown relies on.
    QLabel *valueLabel() const { return find<QLabel>(u"标签24"_s); }
    QLabel *swatch() const { return find<QLabel>(u"图片框2"_s); }
    // Reads the palette's Window role; renderedCentreColour checks separately that this colour is
    // really painted.
    QColor swatchColour() const { return swatch()->palette().color(QPalette::Window); }
    // Folding the fixture's x and y into a QPoint lets one QCOMPARE check and print both
    // coordinates.
    QPoint storedCursor() const { return QPoint(cursorPoint.x, cursorPoint.y); }

    // Not owned here: it points into the fixture's screen and lives only as long as the fixture.
    FakeScreenReader *reader;
};

} // namespace

class ColourPickerTest final : public QObject
{
    Q_OBJECT

private slots:
    void showsThePixelUnderTheCursor_data();
    void showsThePixelUnderTheCursor();
    void failedCursorReadKeepsTheLastPoint();
    void sampleGoesOnWhileAnotherPageIsShown();
};

// The caption is the colour as # plus two upper-case hex digits per channel, so (10, 0, 5) gives
// #0A0005 and (255, 128, 0) gives #FF8000.
void ColourPickerTest::showsThePixelUnderTheCursor_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QColor>("pixel"); // invalid: the pixel read fails
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("swatch");

    QTest::newRow("orange") << QPoint(640, 512) << QColor(255, 128, 0)
                            << u"当前颜色值：#FF8000"_s << QColor(255, 128, 0);
    QTest::newRow("black") << QPoint(0, 0) << QColor(0, 0, 0)
                           << u"当前颜色值：#000000"_s << QColor(0, 0, 0);
    QTest::newRow("leading zeros") << QPoint(1279, 1023) << QColor(10, 0, 5)
                                   << u"当前颜色值：#0A0005"_s << QColor(10, 0, 5);
    // A screen left of and above the primary one.
    QTest::newRow("negative coordinates") << QPoint(-1920, -8) << QColor(0x12, 0x34, 0x56)
                                          << u"当前颜色值：#123456"_s << QColor(0x12, 0x34, 0x56);
    // A failed pixel read still stores the cursor and logs the read, but caption and swatch are
    // expected to show white.
    QTest::newRow("failed pixel read") << QPoint(5, 7) << QColor()
                                       << u"当前颜色值：#FFFFFF"_s << QColor(Qt::white);
}

void ColourPickerTest::showsThePixelUnderTheCursor()
{
    QFETCH(QPoint, cursor);
    QFETCH(QColor, pixel);
    QFETCH(QString, caption);
    QFETCH(QColor, swatch);

    PickerFixture fixture;
    fixture.openPage(u"小工具");
    fixture.reader->cursor = cursor;
    // Leaving the fake's pixel unset is how the failed-read row makes pixelAt fail.
    if (pixel.isValid())
        fixture.reader->pixel = pixel;

    // No event loop runs between here and the checks, so the window's timer adds no ticks and
    // exactly one read is expected.
    fixture.picker()->sampleScreenColour();

    QCOMPARE(fixture.storedCursor(), cursor);
    QCOMPARE(fixture.reader->pixelReads, QList<QPoint>{cursor});
    QCOMPARE(fixture.valueLabel()->text(), caption);
    QCOMPARE(fixture.swatchColour(), swatch);
    QCOMPARE(renderedCentreColour(fixture.swatch()), swatch);
    // The label keeps its own grey background; only its caption changes.
    QCOMPARE(fixture.valueLabel()->grab().toImage().pixelColor(0, 0), QColor(192, 192, 192));
}

void ColourPickerTest::failedCursorReadKeepsTheLastPoint()
{
    PickerFixture fixture;
    fixture.openPage(u"小工具");
    fixture.reader->pixel = QColor(255, 128, 0);

    // Before any read succeeds, the start-up point is sampled.
    fixture.picker()->sampleScreenColour();
    QCOMPARE(fixture.storedCursor(), QPoint(0, 0));

    fixture.reader->cursor = QPoint(300, -40);
    fixture.picker()->sampleScreenColour();
    fixture.reader->cursor.reset();
    fixture.reader->pixel = QColor(10, 0, 5);
    fixture.picker()->sampleScreenColour();

    QCOMPARE(fixture.storedCursor(), QPoint(300, -40));
    // Trace: the first read fails and keeps (0, 0), the second stores (300, -40), the third's
    // cursor read fails so its pixel is read at (300, -40) again.
    const QList<QPoint> expectedReads{QPoint(0, 0), QPoint(300, -40), QPoint(300, -40)};
    QCOMPARE(fixture.reader->pixelReads, expectedReads);
    // The caption follows the last pixel even though that tick's cursor read failed.
    QCOMPARE(fixture.valueLabel()->text(), u"当前颜色值：#0A0005"_s);
}

void ColourPickerTest::sampleGoesOnWhileAnotherPageIsShown()
{
    PickerFixture fixture;
    fixture.window->show();
    // Showing the window and waiting for it lets the window's timer tick; the current page is
    // 全局标签.
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    QVERIFY(fixture.page(u"全局标签")->isVisible());
    fixture.reader->cursor = QPoint(10, 20);
    fixture.reader->pixel = QColor(255, 128, 0);

    // The page is not built yet; the timer ticks all the same.
    QTRY_COMPARE(fixture.storedCursor(), QPoint(10, 20));
    // 标签24 does not exist yet, as the 小工具 page has never been opened.
    QVERIFY(!fixture.valueLabel());

    // Turning to the page shows the last tick's colour at once, before the
    // next tick.
    fixture.reader->cursor = QPoint(11, 21);
    // With no pixel the next ticks fail their reads, so white is expected, as in the failed-read
    // row.
    fixture.reader->pixel.reset();
    QTRY_COMPARE(fixture.storedCursor(), QPoint(11, 21));
    // Counting reads around the switch shows the switch samples nothing itself: what it shows
    // comes from the last tick.
    const qsizetype readsBefore = fixture.reader->pixelReads.size();
    fixture.selectPage(u"小工具");
    QCOMPARE(fixture.reader->pixelReads.size(), readsBefore);
    QVERIFY(fixture.valueLabel()->isVisible());
    QCOMPARE(fixture.valueLabel()->text(), u"当前颜色值：#FFFFFF"_s);
    QCOMPARE(fixture.swatchColour(), QColor(Qt::white));

    // Later ticks go on, whichever page is shown.
    fixture.selectPage(u"全局标签");
    fixture.reader->pixel = QColor(255, 128, 0);
    // Waits for a tick while 全局标签 is shown; the hidden label still gets the new caption.
    QTRY_COMPARE(fixture.valueLabel()->text(), u"当前颜色值：#FF8000"_s);
    QCOMPARE(fixture.swatchColour(), QColor(255, 128, 0));
}

QTEST_MAIN(ColourPickerTest)
#include "tst_colourpicker.moc"
