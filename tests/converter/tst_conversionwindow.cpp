/*
 * Drives ConversionWindow the way a user would, finding its child widgets by object name or by
 * button text, with a RecordingUrlOpener in place of the real opener so that opened URLs can be
 * checked. Each test writes fixture files into a temporary folder and asks the window for a plan
 * with showPlanFor. It then waits for planShown before touching the plan tree. Later steps keep
 * the window's order: select rows and pick options, press the start button, then wait on
 * runFinished or undoFinished before reading files back from disk.
 */
#include "conversionwindow.h"
#include "fixturefiles.h"
#include "urlopener.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

using namespace tessavel;
using namespace tessavel::converter;
using namespace Qt::StringLiterals;

namespace {

// Records every URL passed to open, in call order, instead of opening it, so a test can compare
// the list afterwards.
class RecordingUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &url) override { opened.append(url); }
    QList<QUrl> opened;
};

// Returns the first QPushButton under window whose raw text matches exactly, or nullptr if none
// does; the text includes any ampersand escaping, so a label that shows one & must be looked up
// with &&.
QPushButton *button(QWidget *window, const QString &text)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Builds a page that declares gbk, has both CRLF and LF line ends and a title numbered n, and is
// padded with 3000 repeated characters so each file has some bulk to convert.
QString gbkPage(int n)
{
    return u"<meta charset=\"gbk\">\r\n<title>第%1页</title>\n"_s.arg(n) + QString(3000, u'文');
}

} // namespace

class ConversionWindowTest final : public QObject
{
    Q_OBJECT

private slots:
    void planShowsAPlantedProblem();
    void optionUnblocksAFile();
    void cancelStopsALongRunPromptly();
};

// A footer holding © cannot be written as GBK, so the plan marks it blocked and lists the problem
// beneath it, while index.html is marked for conversion; the test expects footer first and index
// second.
void ConversionWindowTest::planShowsAPlantedProblem()
{
    QTemporaryDir dir;
    fixture::write(dir.filePath(u"tpl/footer.html"_s), fixture::utf8(u"<p>首页</p>\n<p>版权 © 2024</p>"_s));
    fixture::write(dir.filePath(u"tpl/index.html"_s), fixture::utf8(u"<p>首页</p>"_s));
    RecordingUrlOpener urls;
    ConversionWindow window(urls);
    QSignalSpy shown(&window, &ConversionWindow::planShown);
    // showPlanFor returns before the plan is ready, so the spy waits up to ten seconds for
    // planShown.
    window.showPlanFor({dir.filePath(u"tpl"_s)}, Encoding::Gbk);
    QVERIFY(shown.wait(10000));
    QVERIFY(window.isVisible());
    QVERIFY(!window.isModal());
    // Columns used: 0 is the file name, 1 the detected encoding, 3 the action; each problem is a
    // child row whose column 0 holds the message.
    auto *rows = window.findChild<QTreeWidget *>(u"转换计划"_s);
    QCOMPARE(rows->topLevelItemCount(), 2);
    QTreeWidgetItem *footer = rows->topLevelItem(0);
    QCOMPARE(footer->text(0), u"footer.html"_s);
    QCOMPARE(footer->text(1), u"UTF-8"_s);
    QCOMPARE(footer->text(3), u"受阻"_s);
    QStringList problems;
    for (int i = 0; i < footer->childCount(); ++i)
        problems << footer->child(i)->text(0);
    QVERIFY2(problems.contains(u"2:7  「©」U+00A9 无法写成 GBK"_s), qPrintable(problems.join(u'\n')));
    QCOMPARE(rows->topLevelItem(1)->text(3), u"转换"_s);
    // Nothing written before the user confirms.
    QCOMPARE(fixture::read(dir.filePath(u"tpl/index.html"_s)), fixture::utf8(u"<p>首页</p>"_s));
}

// Selecting the blocked row and choosing numeric references turns its action into a conversion.
// Starting the run writes GBK with the reference in place of ©. The backup button hands the run's
// backup folder to the UrlOpener, and undo puts the original UTF-8 bytes back.
void ConversionWindowTest::optionUnblocksAFile()
{
    QTemporaryDir dir;
    fixture::write(dir.filePath(u"tpl/footer.html"_s), fixture::utf8(u"<p>版权 © 2024</p>"_s));
    RecordingUrlOpener urls;
    ConversionWindow window(urls);
    QSignalSpy shown(&window, &ConversionWindow::planShown);
    window.showPlanFor({dir.filePath(u"tpl"_s)}, Encoding::Gbk);
    QVERIFY(shown.wait(10000));
    auto *rows = window.findChild<QTreeWidget *>(u"转换计划"_s);
    rows->topLevelItem(0)->setSelected(true);
    // The && is how the button text stores a literal & rather than a mnemonic marker.
    button(&window, u"无法写出的字符用 &&#NNN;"_s)->click();
    QCOMPARE(rows->topLevelItem(0)->text(3), u"转换（&#NNN;）"_s);

    QSignalSpy finished(&window, &ConversionWindow::runFinished);
    button(&window, u"开始转换"_s)->click();
    QVERIFY(finished.wait(10000));
    // © is U+00A9, which is 169 in decimal, hence &#169;.
    QCOMPARE(fixture::read(dir.filePath(u"tpl/footer.html"_s)), fixture::gbk(u"<p>版权 &#169; 2024</p>"_s));
    QVERIFY(window.findChild<QLabel *>(u"整站清单"_s)->isVisible());
    QVERIFY(window.findChild<QLabel *>(u"整站清单"_s)->text().contains(u"caches/caches_template/"_s));

    button(&window, u"打开备份文件夹"_s)->click();
    // Exactly one URL is expected: the local-file URL of the backup folder named in lastReport.
    QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(window.lastReport().backupFolder)});

    QSignalSpy undone(&window, &ConversionWindow::undoFinished);
    button(&window, u"撤销本次转换"_s)->click();
    QVERIFY(undone.wait(10000));
    QCOMPARE(fixture::read(dir.filePath(u"tpl/footer.html"_s)), fixture::utf8(u"<p>版权 © 2024</p>"_s));
}

// 4000 GBK pages spread over 40 subfolders (file i goes into folder i % 40) make a run long enough
// to cancel partway. The test checks that the event loop keeps running during the run, that
// cancelling ends it within five seconds, and that every file ends either Converted or NotReached.
void ConversionWindowTest::cancelStopsALongRunPromptly()
{
    QTemporaryDir dir;
    constexpr int kFiles = 4000;
    for (int i = 0; i < kFiles; ++i)
        fixture::write(dir.filePath(u"tpl/%1/p%2.html"_s.arg(i % 40).arg(i)), fixture::gbk(gbkPage(i)));
    RecordingUrlOpener urls;
    ConversionWindow window(urls);
    QSignalSpy shown(&window, &ConversionWindow::planShown);
    window.showPlanFor({dir.filePath(u"tpl"_s)}, Encoding::Utf8);
    QVERIFY(shown.wait(60000));

    // The window keeps answering while it works: a timer of its thread
    // keeps ticking.
    int ticks = 0;
    // A 10 ms timer on the test's own thread; if the run blocked the event loop, ticks would stay
    // at zero.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);

    QSignalSpy finished(&window, &ConversionWindow::runFinished);
    button(&window, u"开始转换"_s)->click();
    // isBusy must already be true straight after the click, before any turn of the event loop.
    QVERIFY(window.isBusy());
    auto *progress = window.findChild<QProgressBar *>(u"转换进度"_s);
    // QTRY spins the event loop until the bar moves, which gives both the run and the ticker time
    // to act.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 30000);
    QVERIFY(ticks > 0);
    QVERIFY(button(&window, u"取消"_s)->isEnabled());
    QElapsedTimer sinceCancel;
    sinceCancel.start();
    button(&window, u"取消"_s)->click();
    QVERIFY(finished.wait(10000));
    // Only the files already under way finish after a cancel.
    QVERIFY2(sinceCancel.elapsed() < 5000, qPrintable(QString::number(sinceCancel.elapsed())));
    const RunReport &report = window.lastReport();
    QVERIFY(report.cancelled);
    QVERIFY(report.count(FileOutcome::NotReached) > 0);
    // No other outcome is allowed: converted plus not reached must add up to all 4000 files.
    QCOMPARE(report.count(FileOutcome::Converted) + report.count(FileOutcome::NotReached), kFiles);
    QVERIFY(window.findChild<QLabel *>(u"转换状态"_s)->text().contains(u"已取消"_s));
}

QTEST_MAIN(ConversionWindowTest)
#include "tst_conversionwindow.moc"
