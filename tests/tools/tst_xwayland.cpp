// The colour picker as an X client of Xwayland (weston's, started by
// scripts/with-weston): the server answers every grab with black, so the
// picker must recognise it and show no colour at all.

#include "colourpicker.h"
#include "systemscreenreader.h"
#include "pickerpage.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QLabel>

using namespace tessavel;
using namespace tessavel::testing;

class XwaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void readerRecognisesXwayland();
    void pickerShowsNoColourItDidNotRead();
};

void XwaylandTest::readerRecognisesXwayland()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    tools::SystemScreenReader reader;
    QVERIFY(!reader.screenReadable());
    QCOMPARE(reader.cursorPosition(), std::nullopt);
    QCOMPARE(reader.pixelAt(QPoint(10, 10)), std::nullopt);
}

void XwaylandTest::pickerShowsNoColourItDidNotRead()
{
    WindowFixture fixture(std::make_unique<tools::SystemScreenReader>());
    const PickerPage page = showPickerPage(fixture);
    QVERIFY(page.exposed);
    auto *label = page.label;
    auto *swatch = page.swatch;
    auto *pick = page.pick;
    QVERIFY(label && swatch && pick);
    QTRY_COMPARE(label->text(), tools::ColourPicker::unreadableScreenNotice());
    QTest::qWait(4 * int(tools::ColourPicker::kInterval.count()));
    QVERIFY(!label->text().contains(u'#'));
    QVERIFY(!swatch->autoFillBackground());
    QVERIFY(pick->isVisible());
}

QTEST_MAIN(XwaylandTest)
#include "tst_xwayland.moc"
