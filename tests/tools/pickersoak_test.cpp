// The colour picker ticking for a long time against the real X server:
// 100,000 ticks, as fast as they can go, must leave the process's memory
// and open descriptors where they were after the first thousand.

#include "colourpicker.h"
#include "memorymeasure.h"
#include "systemscreenreader.h"
#include "testsupport.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace tessavel;

namespace {

struct Usage
{
    qint64 rssKiB = -1;
    qsizetype openFds = -1;
};

Usage processUsage()
{
    Usage usage;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                usage.rssKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    usage.openFds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
    return usage;
}

} // namespace

class PickerSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void hundredThousandTicksStayFlat();
};

void PickerSoakTest::hundredThousandTicksStayFlat()
{
    testing::WindowFixture fixture;
    fixture.window->move(0, 0);
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    auto *picker = fixture.window->findChild<tools::ColourPicker *>();
    QVERIFY(picker);
    picker->timer()->stop(); // driven by hand, as fast as it goes
    picker->setScreenReader(std::make_unique<tools::SystemScreenReader>());
    auto *label = fixture.find<QLabel>(QStringLiteral("标签24"));

    // Two spots of different colour, so that every tick changes the label
    // and the swatch: the editor's white and the copy button.
    const QPoint spots[] = {
        fixture.editor()->mapToGlobal(QPoint(40, 40)),
        fixture.find(QStringLiteral("按钮1"))->mapToGlobal(QPoint(2, 2)),
    };
    auto tick = [&](int n) {
        QCursor::setPos(spots[n % 2]);
        picker->sampleScreenColour();
        if (n % 200 == 0)
            QCoreApplication::processEvents(); // repaints, deferred deletes
    };

    for (int n = 0; n < 1000; ++n)
        tick(n);
    QCoreApplication::processEvents();
    const Usage warm = processUsage();
    const QString seen = label->text();
    QVERIFY(seen.startsWith(QStringLiteral("当前颜色值：#")));

    for (int n = 1000; n < 100000; ++n)
        tick(n);
    QCoreApplication::processEvents();
    const Usage end = processUsage();

    qInfo("after 1000 ticks: %lld KiB, %lld fds; after 100000: %lld KiB, %lld fds",
          warm.rssKiB, static_cast<long long>(warm.openFds), end.rssKiB,
          static_cast<long long>(end.openFds));
    // Qt may close a helper descriptor of its own along the way (seen under
    // Xvfb); none may be gained.
    QVERIFY2(end.openFds <= warm.openFds, "open descriptors grew");
    QVERIFY2(!testing::kResidentMemoryIsMeaningful || end.rssKiB - warm.rssKiB < 4 * 1024,
             "memory grew by more than 4 MiB");
    QCOMPARE(fixture.cursorPoint.x, spots[1].x()); // the last tick's spot
    QCOMPARE(fixture.cursorPoint.y, spots[1].y());
}

QTEST_MAIN(PickerSoakTest)
#include "pickersoak_test.moc"
