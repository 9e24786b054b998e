// The "视频教程" page: the frame, the three title cards and their caption,
// and the cards as they are compiled into the program.

#include "fonts.h"
#include "pagechecks.h"
#include "testsupport.h"
#include "tutorialtable.h"

#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>

using namespace tessavel;
using namespace tessavel::reference;
using namespace tessavel::testing;

namespace {

constexpr QStringView kTutorialPage = u"视频教程";

// The start-of-frame marker of a JPEG and its number of colour components,
// found by walking the marker segments from the start of the file.
struct FrameHeader
{
    quint8 marker = 0; // 0xC0 baseline, 0xC2 progressive, ...
    int components = 0;
};

FrameHeader jpegFrameHeader(const QByteArray &bytes)
{
    const auto byteAt = [&bytes](qsizetype i) { return quint8(bytes.at(i)); };
    if (bytes.size() < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8)
        return {};
    qsizetype pos = 2;
    while (pos + 4 <= bytes.size()) {
        if (byteAt(pos) != 0xFF)
            return {};
        const quint8 marker = byteAt(pos + 1);
        const int length = byteAt(pos + 2) << 8 | byteAt(pos + 3);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4
                                  && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Length, precision, height, width, then the component count.
            if (pos + 9 >= bytes.size())
                return {};
            return {marker, byteAt(pos + 9)};
        }
        if (marker == 0xDA) // start of scan before any frame header
            return {};
        pos += 2 + length;
    }
    return {};
}

} // namespace

class TutorialPageTest : public QObject
{
    Q_OBJECT

private slots:
    void controls()
    {
        WindowFixture fixture;
        fixture.openEveryPage();
        verifyDeclaredControls(fixture.openPage(kTutorialPage), kTutorialControls);
    }

    // Each card at its natural size in the box's top-left corner; the box
    // is two pixels taller, so a strip of background shows below.
    void pictureBoxes_data()
    {
        QTest::addColumn<int>("card");
        for (int card = 0; card < int(std::size(kTutorialCards)); ++card)
            QTest::newRow(qPrintable(kTutorialCards[card].box.formName().toString())) << card;
    }

    void pictureBoxes()
    {
        QFETCH(int, card);

        WindowFixture fixture;

        fixture.openEveryPage();
        auto *box = fixture.find<QLabel>(kTutorialCards[card].box.formName().toString());
        QVERIFY(box);
        QCOMPARE(box->pixmap().size(), QSize(200, 150));
        QCOMPARE(box->height(), box->pixmap().height() + 2);
        QVERIFY(!box->hasScaledContents());
        QCOMPARE(box->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->accessibleName(), kTutorialCards[card].title.toString());
    }

    // The three cards are distinct pictures, not one shown thrice.
    void cardsDiffer()
    {
        WindowFixture fixture;
        fixture.openEveryPage();
        QList<QImage> images;
        for (const TutorialCard &card : kTutorialCards)
            images.append(fixture.find<QLabel>(card.box.formName().toString())->pixmap().toImage());
        QVERIFY(images[0] != images[1]);
        QVERIFY(images[1] != images[2]);
        QVERIFY(images[0] != images[2]);
    }

    void caption()
    {
        WindowFixture fixture;
        fixture.openEveryPage();
        auto *label = fixture.find<QLabel>(QStringLiteral("标签25"));
        QVERIFY(label);
        QCOMPARE(label->font().pixelSize(), 14);
        QCOMPARE(label->font().weight(), QFont::Normal);
        QCOMPARE(label->font().families(), fonts::songFamilies());
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The cards as stored: 200x150 progressive JPEGs at 96 dpi with three
    // colour components.
    void cardFiles_data()
    {
        QTest::addColumn<QString>("resource");
        for (const TutorialCard &card : kTutorialCards)
            QTest::newRow(qPrintable(card.box.formName().toString())) << card.resource.toString();
    }

    void cardFiles()
    {
        QFETCH(QString, resource);

        QFile file(resource);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
        const QByteArray bytes = file.readAll();

        const FrameHeader frame = jpegFrameHeader(bytes);
        QCOMPARE(frame.marker, quint8(0xC2));
        QCOMPARE(frame.components, 3);
        // JFIF 1.02 header: version, then 96 x 96 dots per inch.
        QCOMPARE(bytes.mid(6, 12), QByteArray("JFIF\0\x01\x02\x01\x00\x60\x00\x60", 12));

        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArrayLiteral("jpeg"));
        QCOMPARE(reader.size(), QSize(200, 150));
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
    }
};

QTEST_MAIN(TutorialPageTest)
#include "tst_tutorialpage.moc"
