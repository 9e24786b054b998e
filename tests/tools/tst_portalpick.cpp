// One-shot colour picks through the desktop portal, against a fake portal
// on a private session bus that the test starts: what the page shows for
// each answer, and that no answer, a late one or none at all ever holds the
// window up.

#include "colourpicker.h"
#include "fakeportal.h"
#include "portalcolourpick.h"
#include "privatebus.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QLabel>

#include <memory>

using namespace tessavel;
using namespace tessavel::testing;
using tools::ColourPicker;

namespace {

// A desktop whose screen cannot be read, as under Wayland, whose picks go
// to the portal on the given bus.
class PortalOnlyReader final : public ScreenReader
{
public:
    // The portal object is built on the test's connection to the private bus, so picks reach
    // whichever fake is registered there.
    explicit PortalOnlyReader(const QDBusConnection &bus)
        : m_portal(bus)
    {
    }

    // An unreadable screen is what makes the picker show its notice and offer the pick button
    // instead of sampling.
    bool screenReadable() override { return false; }
    std::optional<QPoint> cursorPosition() override { return std::nullopt; }
    // Counts calls so pageOffersThePickInsteadOfAColour can prove ticks never try to read a pixel;
    // every read fails anyway.
    std::optional<QColor> pixelAt(QPoint) override
    {
        ++pixelReads;
        return std::nullopt;
    }
    // Hands the pick to the portal object with an empty QString as its first argument, moving the
    // callback in.
    void pickColour(PickDone done) override { m_portal.pick(QString(), std::move(done)); }

    int pixelReads = 0;

private:
    tools::PortalColourPick m_portal;
};

// Which service the test registers on the private bus; the Old row is the one expecting the
// no-colour-picker notice, and Absent registers nothing.
enum class Portal { Fake, Old, Absent };

} // namespace

// Needed so both enums can be data-table columns and fetched with QFETCH.
Q_DECLARE_METATYPE(Portal)
Q_DECLARE_METATYPE(FakePortal::Answer)

class PortalPickTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageOffersThePickInsteadOfAColour();
    void pick_data();
    void pick();
    void cancelKeepsAPickedColour();
    void windowGoesWhileAPickIsOpen();
    void noBusAtAll();

private:
    QLabel *valueLabel() const { return m_fixture->find<QLabel>(QStringLiteral("标签24")); }
    QWidget *swatch() const { return m_fixture->find(QStringLiteral("图片框2")); }
    QAbstractButton *pickButton() const { return m_fixture->find<QAbstractButton>(QStringLiteral("按钮7")); }
    // The swatch paints the colour it holds, or nothing at all.
    std::optional<QColor> swatchColour() const
    {
        // Without a filled background the swatch paints nothing, reported as nullopt so rows can
        // expect no colour.
        if (!swatch()->autoFillBackground())
            return std::nullopt;
        return swatch()->palette().color(QPalette::Window);
    }

    // Started once in initTestCase and shared by every test, while the window is rebuilt per test
    // in init.
    std::unique_ptr<PrivateBus> m_bus;
    QDBusConnection m_client{QString()};
    std::unique_ptr<WindowFixture> m_fixture;
    // Borrowed from the fixture, which owns the reader; valid only between init and cleanup.
    PortalOnlyReader *m_reader = nullptr;
};

void PortalPickTest::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    // Every test needs the bus, so an empty address from dbus-daemon fails the whole run here.
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    m_client = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("program"));
    QVERIFY(m_client.isConnected());
}

void PortalPickTest::init()
{
    // The raw pointer is taken before the move hands ownership of the reader to the fixture.
    auto reader = std::make_unique<PortalOnlyReader>(m_client);
    m_reader = reader.get();
    m_fixture = std::make_unique<WindowFixture>(std::move(reader));
    m_fixture->openPage(u"小工具");
    m_fixture->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
    // Waits until a tick has put up the unreadable-screen notice, so each test starts from it.
    QTRY_COMPARE(valueLabel()->text(), ColourPicker::unreadableScreenNotice());
}

void PortalPickTest::cleanup()
{
    // windowGoesWhileAPickIsOpen resets the fixture early; resetting an empty unique_ptr again
    // does nothing.
    m_fixture.reset();
}

void PortalPickTest::pageOffersThePickInsteadOfAColour()
{
    QVERIFY(pickButton()->isVisible());
    QVERIFY(pickButton()->isEnabled());
    QCOMPARE(swatchColour(), std::nullopt);
    // Ticks go on without reading anything or changing the notice.
    QTest::qWait(3 * int(ColourPicker::kInterval.count()));
    QCOMPARE(m_reader->pixelReads, 0);
    QCOMPARE(valueLabel()->text(), ColourPicker::unreadableScreenNotice());
}

// Each row sets which portal serves, the fake's answer and delay, and the caption and swatch
// expected after one click.
void PortalPickTest::pick_data()
{
    QTest::addColumn<Portal>("portal");
    QTest::addColumn<FakePortal::Answer>("answer");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<std::optional<QColor>>("swatch");

    const QString picked = QStringLiteral("当前颜色值：#336699");
    const std::optional<QColor> blue = QColor(0x33, 0x66, 0x99);
    const QString unchanged = ColourPicker::unreadableScreenNotice();
    QTest::newRow("picked") << Portal::Fake << FakePortal::Answer::Colour << 0 << picked << blue;
    QTest::newRow("picked after the user took a while")
        << Portal::Fake << FakePortal::Answer::Colour << 1500 << picked << blue;
    // ColourFirst has the fake answer before its call returns; the colour is still expected to be
    // shown.
    QTest::newRow("answered before the call returned")
        << Portal::Fake << FakePortal::Answer::ColourFirst << 0 << picked << blue;
    QTest::newRow("cancelled") << Portal::Fake << FakePortal::Answer::Cancel << 0 << unchanged
                               << std::optional<QColor>();
    QTest::newRow("portal without a colour picker")
        << Portal::Old << FakePortal::Answer::None << 0 << ColourPicker::noColourPickerNotice()
        << std::optional<QColor>();
    QTest::newRow("no portal") << Portal::Absent << FakePortal::Answer::None << 0 << ColourPicker::noPortalNotice()
                               << std::optional<QColor>();
}

void PortalPickTest::pick()
{
    QFETCH(Portal, portal);
    QFETCH(FakePortal::Answer, answer);
    QFETCH(int, delayMs);
    QFETCH(QString, shown);
    QFETCH(std::optional<QColor>, swatch);

    // Only the chosen kind is created; with neither, nothing serves on the bus.
    std::unique_ptr<FakePortal> fake;
    std::unique_ptr<OldPortal> old;
    if (portal == Portal::Fake) {
        fake = std::make_unique<FakePortal>(m_bus->address());
        QVERIFY(fake->serving());
        fake->answer = answer;
        fake->delayMs = delayMs;
    } else if (portal == Portal::Old) {
        old = std::make_unique<OldPortal>(m_bus->address());
        QVERIFY(old->serving());
    }

    // The click returns at once, whatever the portal does.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(pickButton(), Qt::LeftButton);
    // The click must return within 200 ms even with a 1500 ms delay or no portal, so the pick is
    // not waited on.
    QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));

    if (fake) {
        QTRY_COMPARE(fake->calls, 1);
        // Each call is expected to carry a non-empty handle_token option.
        QVERIFY(!fake->lastOptions.value(QStringLiteral("handle_token")).toString().isEmpty());
    }
    // Here the expected text is already shown, so polling would pass at once; a fixed wait past
    // the delay is the only way to catch a late change.
    if (shown == ColourPicker::unreadableScreenNotice()) {
        // Nothing to wait for: give the answer time to arrive, then look.
        QTest::qWait(delayMs + 500);
        QCOMPARE(valueLabel()->text(), shown);
    } else {
        // The timeout grows with the delay, e.g. 1500 + 5000 = 6500 ms for the slow row.
        QTRY_COMPARE_WITH_TIMEOUT(valueLabel()->text(), shown, delayMs + 5000);
    }
    QCOMPARE(swatchColour(), swatch);
}

void PortalPickTest::cancelKeepsAPickedColour()
{
    FakePortal fake(m_bus->address());
    QVERIFY(fake.serving());
    // Channels are fractions: 1.0, 0.5, 0.0 is expected as #FF8000, so 0.5 shows as 0x80.
    fake.colour = {1.0, 0.5, 0.0};
    QTest::mouseClick(pickButton(), Qt::LeftButton);
    QTRY_COMPARE(valueLabel()->text(), QStringLiteral("当前颜色值：#FF8000"));

    fake.answer = FakePortal::Answer::Cancel;
    QTest::mouseClick(pickButton(), Qt::LeftButton);
    // Waiting for the second call shows the cancelled pick was really asked for before checking
    // that nothing changed.
    QTRY_COMPARE(fake.calls, 2);
    QTest::qWait(500);
    QCOMPARE(valueLabel()->text(), QStringLiteral("当前颜色值：#FF8000"));
    QCOMPARE(swatchColour(), QColor(0xFF, 0x80, 0x00));
    // Picks go on the same way after a cancel.
    fake.answer = FakePortal::Answer::Colour;
    fake.colour = {0.0, 0.0, 0.0};
    QTest::mouseClick(pickButton(), Qt::LeftButton);
    QTRY_COMPARE(valueLabel()->text(), QStringLiteral("当前颜色值：#000000"));
}

// Passes if an answer arriving 300 ms late, after the window is gone, crashes nothing.
void PortalPickTest::windowGoesWhileAPickIsOpen()
{
    FakePortal fake(m_bus->address());
    fake.delayMs = 300;
    QTest::mouseClick(pickButton(), Qt::LeftButton);
    QTRY_COMPARE(fake.calls, 1);
    // Destroys the window and the reader, with its portal object, while the fake is still holding
    // its answer.
    m_fixture.reset();
    // The answer arrives with no window to show it in.
    QTest::qWait(800);
}

void PortalPickTest::noBusAtAll()
{
    // QDBusConnection looks up a named connection; no connection by this name exists, so the
    // portal object has no usable bus.
    tools::PortalColourPick portal(QDBusConnection(QStringLiteral("no such connection")));
    std::optional<ColourPick> answer;
    portal.pick(QString(), [&answer](const ColourPick &pick) { answer = pick; });
    // Answered later, from the event loop, never inside the call.
    QVERIFY(!answer);
    QTRY_VERIFY(answer);
    // With no bus the answer still comes, as NoPortal, rather than never.
    QCOMPARE(answer->outcome, ColourPick::Outcome::NoPortal);
}

QTEST_MAIN(PortalPickTest)
#include "tst_portalpick.moc"
