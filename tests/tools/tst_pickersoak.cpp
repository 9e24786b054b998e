// The colour picker ticking for a long time against the real X server:
// 100,000 ticks, as fast as they can go, must leave the process's memory
// and open descriptors where they were after the first thousand.

#include "colourpicker.h"
#include "memorymeasure.h"
#include "processresources.h"
#include "systemscreenreader.h"
#include "testsupport.h"

#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace tessavel;


class PickerSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void hundredThousandTicksStayFlat();
};

void PickerSoakTest::hundredThousandTicksStayFlat()
{
    testing::WindowFixture fixture(std::make_unique<tools::SystemScreenReader>());
    fixture.window->move(0, 0);
    fixture.window->show();
    fixture.selectPage(u"小工具");
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    auto *picker = fixture.window->findChild<tools::ColourPicker *>();
    QVERIFY(picker);
    picker->timer()->stop(); // driven by hand, as fast as it goes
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
    const qint64 warmRss = testing::residentKibibytes();
    const qsizetype warmFds = testing::openDescriptorCount();
    const QString seen = label->text();
    QVERIFY(seen.startsWith(QStringLiteral("当前颜色值：#")));

    for (int n = 1000; n < 100000; ++n)
        tick(n);
    QCoreApplication::processEvents();
    const qint64 endRss = testing::residentKibibytes();
    const qsizetype endFds = testing::openDescriptorCount();

    qInfo("after 1000 ticks: %lld KiB, %lld fds; after 100000: %lld KiB, %lld fds", warmRss,
          static_cast<long long>(warmFds), endRss, static_cast<long long>(endFds));
    // Qt may close a helper descriptor of its own along the way (seen under
    // Xvfb); none may be gained.
    QVERIFY2(endFds <= warmFds, "open descriptors grew");
    QVERIFY2(!testing::kResidentMemoryIsMeaningful || endRss - warmRss < 4 * 1024,
             "memory grew by more than 4 MiB");
    QCOMPARE(fixture.cursorPoint.x, spots[1].x()); // the last tick's spot
    QCOMPARE(fixture.cursorPoint.y, spots[1].y());
}

QTEST_MAIN(PickerSoakTest)
#include "tst_pickersoak.moc"
