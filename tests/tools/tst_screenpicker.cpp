// The picker against a real X server: our own window paints a known colour
// on the screen, the pointer is warped onto it and the picker's ticks must
// find it there.

#include "backgroundfill.h"
#include "colourpicker.h"
#include "systemscreenreader.h"
#include "tabcontrol.h"
#include "testsupport.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

// In the screen's bottom right corner: at 100% well clear of the main
// window, which stands at the top left; at 200% on top of it, as the tile
// is shown later.
QRect tileGeometry()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QRect(screen.right() - 130, screen.bottom() - 130, 120, 120);
}

// A frameless window of ours that fills itself with one colour.
struct ColourTile
{
    explicit ColourTile(const QColor &colour)
    {
        widget.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        widget.setGeometry(tileGeometry());
        tools::fillBackground(&widget, colour);
        widget.show();
    }

    void setColour(const QColor &colour) { tools::fillBackground(&widget, colour); }

    QWidget widget;
};

// What the screen shows at a point, straight from the server.
QColor screenPixel(QPoint point)
{
    return tools::SystemScreenReader().pixelAt(point).value_or(QColor());
}

struct ShownWindow : WindowFixture
{
    ShownWindow()
        : WindowFixture(std::make_unique<tools::SystemScreenReader>())
    {
        window->move(0, 0);
        window->show();
    }

    QLabel *valueLabel() const { return find<QLabel>(u"标签24"_s); }
    QColor swatchColour() const { return find<QLabel>(u"图片框2"_s)->palette().color(QPalette::Window); }
    QPoint storedCursor() const { return QPoint(cursorPoint.x, cursorPoint.y); }
};

} // namespace

class ScreenPickerTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readerFindsCursorAndPixel();
    void pickerShowsTheColourUnderTheCursor_data();
    void pickerShowsTheColourUnderTheCursor();
    void samplingGoesOnWhileAnotherPageIsShown();
    void cursorOverTheSwatchKeepsItsColour();
    void noPickButtonWhereTheScreenIsRead();
};

void ScreenPickerTest::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X server");
}

void ScreenPickerTest::readerFindsCursorAndPixel()
{
    ColourTile tile(QColor(10, 0, 5));
    QVERIFY(QTest::qWaitForWindowExposed(&tile.widget));
    tools::SystemScreenReader reader;
    // A plain X server, not Xwayland: the live readout is the real one.
    QVERIFY(reader.screenReadable());

    const QPoint onTile = tileGeometry().center();
    QCursor::setPos(onTile);
    QTRY_COMPARE(reader.cursorPosition(), std::optional<QPoint>(onTile));
    QTRY_COMPARE(screenPixel(onTile), QColor(10, 0, 5));

    // Beyond the last screen there is no pixel to read.
    QCOMPARE(reader.pixelAt(QPoint(5000, 5000)), std::nullopt);
    QCOMPARE(reader.pixelAt(QPoint(-1, 0)), std::nullopt);
}

void ScreenPickerTest::pickerShowsTheColourUnderTheCursor_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");

    QTest::newRow("orange") << QColor(255, 128, 0) << u"当前颜色值：#FF8000"_s;
    QTest::newRow("black") << QColor(0, 0, 0) << u"当前颜色值：#000000"_s;
    QTest::newRow("leading zeros") << QColor(10, 0, 5) << u"当前颜色值：#0A0005"_s;
}

void ScreenPickerTest::pickerShowsTheColourUnderTheCursor()
{
    QFETCH(QColor, colour);
    QFETCH(QString, caption);

    ShownWindow shown;
    shown.selectPage(u"小工具");
    ColourTile tile(colour);
    QVERIFY(QTest::qWaitForWindowExposed(&tile.widget));
    const QPoint onTile = tileGeometry().center() + QPoint(7, -3);
    QCursor::setPos(onTile);

    QTRY_COMPARE(shown.valueLabel()->text(), caption);
    QCOMPARE(shown.swatchColour(), colour);
    QCOMPARE(shown.storedCursor(), onTile);
}

void ScreenPickerTest::samplingGoesOnWhileAnotherPageIsShown()
{
    ShownWindow shown;
    QCOMPARE(shown.window->tabs()->currentIndex(), 0);
    ColourTile tile(QColor(255, 128, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&tile.widget));
    QCursor::setPos(tileGeometry().center());
    QTRY_COMPARE(shown.storedCursor(), tileGeometry().center());

    // The first sight of the page shows what the ticks read meanwhile.
    shown.selectPage(u"小工具");
    QCOMPARE(shown.valueLabel()->text(), u"当前颜色值：#FF8000"_s);

    shown.selectPage(u"全局标签");
    tile.setColour(QColor(0x12, 0x34, 0x56));
    QTRY_COMPARE(shown.valueLabel()->text(), u"当前颜色值：#123456"_s);
    QCOMPARE(shown.swatchColour(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(shown.window->tabs()->currentIndex(), 0);
}

void ScreenPickerTest::cursorOverTheSwatchKeepsItsColour()
{
    ShownWindow shown;
    shown.selectPage(u"小工具");
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    auto *swatch = shown.find<QLabel>(u"图片框2"_s);
    const QPoint onSwatch = swatch->mapToGlobal(swatch->rect().center());

    ColourTile tile(QColor(255, 128, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&tile.widget));
    QCursor::setPos(tileGeometry().center());
    QTRY_COMPARE(screenPixel(onSwatch), QColor(255, 128, 0));

    QCursor::setPos(onSwatch);
    QTRY_COMPARE(shown.storedCursor(), onSwatch);
    QCOMPARE(shown.valueLabel()->text(), u"当前颜色值：#FF8000"_s);
    QCOMPARE(shown.swatchColour(), QColor(255, 128, 0));
}

void ScreenPickerTest::noPickButtonWhereTheScreenIsRead()
{
    ShownWindow shown;
    shown.selectPage(u"小工具");
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    QWidget *pick = shown.find(u"按钮7"_s);
    QVERIFY(pick);
    QVERIFY(!pick->isVisible());
    QTRY_VERIFY(shown.valueLabel()->text().startsWith(u"当前颜色值：#"_s));
}

QTEST_MAIN(ScreenPickerTest)
#include "tst_screenpicker.moc"
