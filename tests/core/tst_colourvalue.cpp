/*
 * Checks the conversion between a packed colour value and its red, green and blue parts, in both
 * directions, along with the caption built from the parts, and checks that QColor converts to and
 * from the same packing. Red sits in the lowest byte, green in the next and blue in the third, and
 * the top byte is dropped. Each _data slot builds rows, and QTest runs the matching slot once per
 * row, fetching the columns by name.
 */
#include "screencolour.h"

#include <QTest>

using namespace tessavel;
using tessavel::tools::colourOf;
using tessavel::tools::colourValueOf;

namespace tessavel {

// Lets a failing QCOMPARE print ColourComponents as rgb(r, g, b); it lives in the tessavel
// namespace so that QTest finds it beside the type by argument-dependent lookup.
char *toString(const ColourComponents &components)
{
    return QTest::toString(QStringLiteral("rgb(%1, %2, %3)")
                               .arg(components.red)
                               .arg(components.green)
                               .arg(components.blue));
}

} // namespace tessavel

class ColourValueTest final : public QObject
{
    Q_OBJECT

private slots:
    void splitAndCaption_data();
    void splitAndCaption();
    void qtColoursUseTheRedLowLayout_data();
    void qtColoursUseTheRedLowLayout();
};

void ColourValueTest::splitAndCaption_data()
{
    QTest::addColumn<ColourValue>("value");
    QTest::addColumn<ColourComponents>("components");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ColourValue>("combined");

    // Example: 0x000080FF gives red 0xFF = 255 from the lowest byte, green 0x80 = 128 from the
    // next and blue 0 from the third, and the caption lists them red first as #FF8000, the reverse
    // of their order in the value.
    QTest::newRow("orange") << ColourValue(0x000080FF) << ColourComponents{255, 128, 0}
                            << QStringLiteral("当前颜色值：#FF8000") << ColourValue(0x000080FF);
    QTest::newRow("black") << ColourValue(0) << ColourComponents{0, 0, 0}
                           << QStringLiteral("当前颜色值：#000000") << ColourValue(0);
    QTest::newRow("leading zeros") << ColourValue(0x0005000A) << ColourComponents{10, 0, 5}
                                   << QStringLiteral("当前颜色值：#0A0005") << ColourValue(0x0005000A);
    QTest::newRow("byte order and upper case")
        << ColourValue(0x00EFCDAB) << ColourComponents{0xAB, 0xCD, 0xEF}
        << QStringLiteral("当前颜色值：#ABCDEF") << ColourValue(0x00EFCDAB);
    // The top byte carries no colour: it is dropped by the split and does
    // not come back in the combined value.
    QTest::newRow("top byte ignored") << ColourValue(0x7F102030) << ColourComponents{0x30, 0x20, 0x10}
                                      << QStringLiteral("当前颜色值：#302010") << ColourValue(0x00102030);
    // A failed read must split as white, and combining gives plain white with a zero top byte, not
    // the failure marker itself.
    QTest::newRow("failed read is white")
        << kFailedPixelValue << ColourComponents{255, 255, 255}
        << QStringLiteral("当前颜色值：#FFFFFF") << ColourValue(0x00FFFFFF);
}

void ColourValueTest::splitAndCaption()
{
    QFETCH(ColourValue, value);
    QFETCH(ColourComponents, components);
    QFETCH(QString, caption);
    QFETCH(ColourValue, combined);

    // One row checks all three steps: split, caption from the parts, and the way back to a value.
    QCOMPARE(splitColourValue(value), components);
    QCOMPARE(colourValueCaption(components), caption);
    QCOMPARE(combineColourValue(components), combined);
}

void ColourValueTest::qtColoursUseTheRedLowLayout_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<ColourValue>("value");

    // Same layout from QColor: pure red lands in the lowest byte, pure blue in the third.
    QTest::newRow("red") << QColor(255, 0, 0) << ColourValue(0x000000FF);
    QTest::newRow("green") << QColor(0, 255, 0) << ColourValue(0x0000FF00);
    QTest::newRow("blue") << QColor(0, 0, 255) << ColourValue(0x00FF0000);
    // Alpha is not packed: translucent orange gives the same value as the opaque orange row above.
    QTest::newRow("translucent orange") << QColor(255, 128, 0, 10) << ColourValue(0x000080FF);
}

void ColourValueTest::qtColoursUseTheRedLowLayout()
{
    QFETCH(QColor, colour);
    QFETCH(ColourValue, value);

    QCOMPARE(colourValueOf(colour), value);
    // The value holds no alpha, so colourOf is expected to return an opaque colour; alpha is set
    // to 255 before comparing.
    colour.setAlpha(255);
    QCOMPARE(colourOf(value), colour);
}

QTEST_APPLESS_MAIN(ColourValueTest)
#include "tst_colourvalue.moc"
