// When a tab tooltip shows and hides, driven by pointer samples every
// 200 ms.

#include "tooltiptiming.h"

#include <QTest>

using namespace tessavel;
using Action = TooltipTiming::Action;

class TooltipTimingTest : public QObject
{
    Q_OBJECT

private slots:
    void showsAfterRestOnTab();
    void neverOverEmptyHeaderOrContent();
    void hidesOnMoveAndShowsAgainAfterRest();
    void hidesAfterEightSecondsUntilMoved();
    void inputHidesUntilMoved();
};

namespace {

constexpr QPoint kTab{40, 10};
// Sample times in every test step by this interval, matching the timing's own sampling.
constexpr int kStep = TooltipTiming::kSampleMs;

// Feeds samples at the pointer every 200 ms from start; returns the first
// time a Show came, or -1.
qint64 firstShow(TooltipTiming &timing, QPoint at, int tab, qint64 start, qint64 until)
{
    // Both ends are inclusive, so a show at until still counts.
    for (qint64 t = start; t <= until; t += kStep) {
        if (timing.sample(at, tab, t) == Action::Show)
            return t;
    }
    return -1;
}

} // namespace

void TooltipTimingTest::showsAfterRestOnTab()
{
    TooltipTiming timing;
    // A tab index of -1 means no tab lies under the pointer. The rest is counted from the sample
    // that first lands on the tab.
    QCOMPARE(timing.sample(QPoint(0, 0), -1, 0), Action::None);
    QCOMPARE(timing.sample(kTab, 2, 200), Action::None); // arrives on the tab
    const qint64 shown = firstShow(timing, kTab, 2, 400, 2000);
    // The rest starts at 200, so the show must come 300 to 600 ms after it, between 500 and 800.
    QVERIFY(shown >= 200 + 300 && shown <= 200 + 600);
    QVERIFY(timing.isShown());
    QCOMPARE(timing.shownTab(), 2);
}

void TooltipTimingTest::neverOverEmptyHeaderOrContent()
{
    TooltipTiming timing;
    timing.sample(QPoint(700, 10), -1, 0);
    // Ten seconds of rest where no tab lies under the pointer never bring a show.
    QCOMPARE(firstShow(timing, QPoint(700, 10), -1, 200, 10000), -1);
}

void TooltipTimingTest::hidesOnMoveAndShowsAgainAfterRest()
{
    TooltipTiming timing;
    timing.sample(kTab, 0, 0);
    QVERIFY(firstShow(timing, kTab, 0, 200, 1000) > 0);
    // A one-pixel move is enough to hide the tooltip, and the rest then restarts from the move at
    // 1200.
    QCOMPARE(timing.sample(kTab + QPoint(1, 0), 0, 1200), Action::Hide);
    QVERIFY(!timing.isShown());
    QVERIFY(firstShow(timing, kTab + QPoint(1, 0), 0, 1400, 2400) >= 1500);
}

void TooltipTimingTest::hidesAfterEightSecondsUntilMoved()
{
    TooltipTiming timing;
    timing.sample(kTab, 1, 0);
    const qint64 shown = firstShow(timing, kTab, 1, 200, 1000);
    QVERIFY(shown > 0);
    Action last = Action::None;
    qint64 t = shown;
    while (last != Action::Hide && t < shown + 20000) {
        t += kStep;
        last = timing.sample(kTab, 1, t);
    }
    QCOMPARE(last, Action::Hide);
    // The hide must come on the first sample at or after kShowForMs of showing.
    QVERIFY(t - shown >= TooltipTiming::kShowForMs && t - shown < TooltipTiming::kShowForMs + kStep);
    // After the timed hide, rest alone never brings the tooltip back. A one-pixel move at t +
    // 10200 does, within about a second.
    QCOMPARE(firstShow(timing, kTab, 1, t + kStep, t + 10000), -1);
    timing.sample(kTab + QPoint(0, 1), 1, t + 10200);
    QVERIFY(firstShow(timing, kTab + QPoint(0, 1), 1, t + 10400, t + 11400) > 0);
}

void TooltipTimingTest::inputHidesUntilMoved()
{
    TooltipTiming timing;
    timing.sample(kTab, 3, 0);
    QVERIFY(firstShow(timing, kTab, 3, 200, 1000) > 0);
    // Input over a shown tooltip hides it, and further rest at the same point brings no show.
    QCOMPARE(timing.userInput(), Action::Hide);
    QCOMPARE(firstShow(timing, kTab, 3, 1200, 5000), -1);
    // Input while nothing shows also keeps it from showing at rest.
    TooltipTiming pressed;
    pressed.sample(kTab, 3, 0);
    // Input before any show returns None but still keeps rest from showing.
    QCOMPARE(pressed.userInput(), Action::None);
    QCOMPARE(firstShow(pressed, kTab, 3, 200, 3000), -1);
}

QTEST_APPLESS_MAIN(TooltipTimingTest)
#include "tst_tooltiptiming.moc"
