#include "colourpicker.h"
#include "renderedcolour.h"
#include "tabcontrol.h"
#include "testsupport.h"
#include "toolspage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

const QColor kLightGrey(192, 192, 192);

QString shownText(QWidget *widget)
{
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return frame->title();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return {};
}

} // namespace

class ToolsPageTest final : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandInTheirFrames_data();
    void controlsStandInTheirFrames();
    void pickerStartsLightGreyAndEmpty();
    void timerRunsForTheWindowsLife();
    void noticeKeepsItsLineBreakButShowsOneLine();
};

void ToolsPageTest::controlsStandInTheirFrames_data()
{
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");

    // The page itself is unnamed; the outer frame is its only child.
    QTest::newRow("分组框8") << u"分组框8"_s << QString() << QString();
    QTest::newRow("分组框9") << u"分组框9"_s << u"分组框8"_s << u"屏幕取色器"_s;
    QTest::newRow("分组框11") << u"分组框11"_s << u"分组框8"_s << u"模板编码转换"_s;
    QTest::newRow("图片框2") << u"图片框2"_s << u"分组框9"_s << QString();
    QTest::newRow("标签24") << u"标签24"_s << u"分组框9"_s << QString();
}

void ToolsPageTest::controlsStandInTheirFrames()
{
    QFETCH(QString, formName);
    QFETCH(QString, parentName);
    QFETCH(QString, text);

    WindowFixture fixture;
    QWidget *page = fixture.openPage(u"小工具");
    auto *control = fixture.find(formName);
    QVERIFY(control);
    if (parentName.isEmpty()) {
        QCOMPARE(control->parentWidget(), page);
        QCOMPARE(page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly), QList<QWidget *>{control});
    } else {
        QCOMPARE(control->parentWidget()->objectName(), parentName);
        QVERIFY(page->isAncestorOf(control));
    }
    QCOMPARE(shownText(control), text);
}

void ToolsPageTest::pickerStartsLightGreyAndEmpty()
{
    WindowFixture fixture;
    fixture.openPage(u"小工具");
    auto *swatch = fixture.find<QLabel>(u"图片框2"_s);
    auto *value = fixture.find<QLabel>(u"标签24"_s);
    QVERIFY(swatch && value);

    QCOMPARE(fixture.cursorPoint.x, 0);
    QCOMPARE(fixture.cursorPoint.y, 0);

    QVERIFY(value->text().isEmpty());
    QCOMPARE(value->alignment(), Qt::AlignCenter);
    QVERIFY(!value->wordWrap());
    QCOMPARE(value->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(value->frameShape(), QFrame::NoFrame);
    QCOMPARE(renderedCentreColour(value), kLightGrey);

    QVERIFY(swatch->pixmap().isNull());
    QCOMPARE(swatch->frameShape(), QFrame::Box);
    QCOMPARE(swatch->frameShadow(), QFrame::Plain);
    QCOMPARE(swatch->lineWidth(), 1);
    QCOMPARE(renderedCentreColour(swatch), kLightGrey);
    const QImage rendered = swatch->grab().toImage();
    QCOMPARE(rendered.pixelColor(0, rendered.height() / 2), QColor(Qt::black));
}

void ToolsPageTest::timerRunsForTheWindowsLife()
{
    auto fixture = std::make_unique<WindowFixture>();
    QPointer<QTimer> timer = fixture->find<QTimer>(u"时钟1"_s);
    QPointer<tools::ColourPicker> picker = fixture->window->findChild<tools::ColourPicker *>();
    QVERIFY(timer && picker);
    QCOMPARE(picker->timer(), timer.data());

    QCOMPARE(timer->parent(), fixture->window.get());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 300);
    QVERIFY(!timer->isSingleShot());

    fixture.reset();
    QVERIFY(!timer);
    QVERIFY(!picker);
}

void ToolsPageTest::noticeKeepsItsLineBreakButShowsOneLine()
{
    WindowFixture fixture;
    fixture.openPage(u"小工具");
    auto *notice = fixture.find<QLabel>(u"标签26"_s);
    QVERIFY(notice);
    QCOMPARE(notice->parentWidget()->objectName(), u"分组框11"_s);

    const QString formText = tools::converterNotice();
    QCOMPARE(formText, u"本功能暂未发布 详细情况敬请关注：\r\nOmbrechtwww.ombrecht.net"_s);
    QCOMPARE(formText.count(u'\r'), 1);
    QCOMPARE(formText.count(u'\n'), 1);

    const QString shown = notice->text();
    QVERIFY(!shown.contains(u'\r'));
    QVERIFY(!shown.contains(u'\n'));
    QCOMPARE(shown, u"本功能暂未发布 详细情况敬请关注： Ombrechtwww.ombrecht.net"_s);
    QVERIFY(!notice->wordWrap());
    QCOMPARE(notice->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(Qt::black));
}

QTEST_MAIN(ToolsPageTest)
#include "tst_toolspage.moc"
