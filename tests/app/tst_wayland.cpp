// The program on a real Wayland compositor (a private headless weston
// started by scripts/with-weston), with Qt's own Wayland platform: it
// starts, stays up and shows its window, and its colour picker admits that
// it cannot read this desktop instead of showing a colour.

#include "colourpicker.h"
#include "fakeportal.h"
#include "systemscreenreader.h"
#include "pickerpage.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

using namespace tessavel;
using namespace tessavel::testing;

namespace {

// The compositor's whole output, as weston-screenshooter writes it.
QImage screenshot()
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

qsizetype differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += lineA[x] != lineB[x];
    }
    return count;
}

// A screenshot once the desktop has stopped changing: weston's shell draws
// its background and panel a moment after the compositor starts.
QImage settledScreenshot()
{
    QImage last = screenshot();
    for (int i = 0; i < 20 && !last.isNull(); ++i) {
        QTest::qWait(300);
        const QImage now = screenshot();
        const qsizetype changed = differingPixels(last, now);
        if (changed >= 0 && changed < 2000) // the panel clock may tick
            return now;
        last = now;
    }
    return {};
}

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programStartsStaysUpAndShowsItsWindow();
    void pickerSaysItCannotReadTheScreen();
    void pickThroughThePortal();
};

void WaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void WaylandTest::programStartsStaysUpAndShowsItsWindow()
{
    const QImage before = settledScreenshot();
    QVERIFY2(!before.isNull(), "weston-screenshooter took no settled picture");

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TESSAVEL_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    QTest::qWait(2000);
    QCOMPARE(program.state(), QProcess::Running);

    // The window covers a large part of the desktop that was there before;
    // the panel clock alone changes a few hundred pixels at most.
    const QImage after = settledScreenshot();
    QVERIFY(!after.isNull());
    const qsizetype changed = differingPixels(before, after);
    qInfo("%lld of %lld pixels changed", qlonglong(changed), qlonglong(after.width()) * after.height());
    QVERIFY(changed > 600 * 400);
    QVERIFY(changed < after.width() * after.height() / 2);
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

void WaylandTest::pickerSaysItCannotReadTheScreen()
{
    WindowFixture fixture(std::make_unique<tools::SystemScreenReader>());
    const PickerPage page = showPickerPage(fixture);
    QVERIFY(page.exposed);
    auto *label = page.label;
    auto *swatch = page.swatch;
    auto *pick = page.pick;
    QVERIFY(label && swatch && pick);
    QTRY_COMPARE(label->text(), tools::ColourPicker::unreadableScreenNotice());
    QVERIFY(pick->isVisible());
    QVERIFY(!swatch->autoFillBackground());
    // And so it stays, tick after tick.
    QTest::qWait(4 * int(tools::ColourPicker::kInterval.count()));
    QCOMPARE(label->text(), tools::ColourPicker::unreadableScreenNotice());
    QVERIFY(!swatch->autoFillBackground());
}

void WaylandTest::pickThroughThePortal()
{
    // The session bus is the test's own, started with nothing on it.
    FakePortal portal(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    QVERIFY(portal.serving());
    WindowFixture fixture(std::make_unique<tools::SystemScreenReader>());
    const PickerPage page = showPickerPage(fixture);
    QVERIFY(page.exposed);
    auto *label = page.label;
    auto *swatch = page.swatch;
    auto *pick = page.pick;
    QTRY_COMPARE(label->text(), tools::ColourPicker::unreadableScreenNotice());
    pick->click();
    QTRY_COMPARE(label->text(), QStringLiteral("当前颜色值：#336699"));
    QVERIFY(swatch->autoFillBackground());
    QCOMPARE(swatch->palette().color(QPalette::Window), QColor(0x33, 0x66, 0x99));
    QCOMPARE(portal.calls, 1);
}

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"
