// The colour picker as an X client of Xwayland (weston's, started by
// scripts/with-weston): the server answers every grab with black, so the
// picker must recognise it and show no colour at all.

#include "colourpicker.h"
#include "systemscreenreader.h"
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
    fixture.window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    fixture.openPage(u"小工具");
    auto *label = fixture.find<QLabel>(QStringLiteral("标签24"));
    auto *swatch = fixture.find(QStringLiteral("图片框2"));
    auto *pick = fixture.find<QAbstractButton>(QStringLiteral("按钮7"));
    QVERIFY(label && swatch && pick);
    QTRY_COMPARE(label->text(), tools::ColourPicker::unreadableScreenNotice());
    QTest::qWait(4 * int(tools::ColourPicker::kInterval.count()));
    QVERIFY(!label->text().contains(u'#'));
    QVERIFY(!swatch->autoFillBackground());
    QVERIFY(pick->isVisible());
}

QTEST_MAIN(XwaylandTest)
#include "tst_xwayland.moc"
