// "复制" while another program on the display keeps taking the clipboard
// and reading it: no hang, no crash, nothing shown to the user, and once
// the other program stops, the next "复制" is what others paste.

#include "desktoptesting.h"
#include "mainwindow.h"
#include "mimetypes.h"
#include "outputeditor.h"
#include "startup.h"
#include "systemdesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tessavel;

namespace {

constexpr int kContendedCopies = 300;
// Hang guards only: how long a step may take before the test gives up.
constexpr int kRivalStopTries = 50;
constexpr int kRivalStopTryMs = 200;
constexpr int kReadBackMs = 10000;

bool dialogShown()
{
    if (QApplication::activeModalWidget())
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->isVisible() && qobject_cast<const QDialog *>(w);
    });
}

} // namespace

class ClipboardRivalTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyWhileAnotherProgramTakesTheClipboard();
    void cleanupTestCase();

private:
    void clickCopy();
    bool stopRival();
    // xclip -o for one target, with the event loop running so that this
    // process can answer it.
    QByteArray readClipboard(const QString &target);

    SystemDesktop m_desktop; // the real clipboard
    CursorPoint m_cursorPoint;
    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_dir;
    QProcess m_rival;
};

void ClipboardRivalTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(), "xclip is missing");
    QVERIFY(m_dir.isValid());
    setUpApplication();
    m_window = std::make_unique<MainWindow>(m_desktop.seams(), m_cursorPoint);
    m_window->showCentred();
    QVERIFY(testing::showActive(m_window.get()));
}

void ClipboardRivalTest::clickCopy()
{
    auto *copyButton = m_window->findChild<QPushButton *>(QStringLiteral("按钮1"));
    QVERIFY(copyButton);
    QTest::mouseClick(copyButton, Qt::LeftButton);
}

bool ClipboardRivalTest::stopRival()
{
    QFile stop(m_dir.filePath(QStringLiteral("stop")));
    if (!stop.open(QIODevice::WriteOnly))
        return false;
    stop.close();
    // The taker that is waiting now leaves when it loses the clipboard, so
    // keep taking it until the whole script has ended.
    QSignalSpy finished(&m_rival, &QProcess::finished);
    for (int i = 0; i < kRivalStopTries && m_rival.state() != QProcess::NotRunning; ++i) {
        clickCopy();
        finished.wait(kRivalStopTryMs);
    }
    return m_rival.state() == QProcess::NotRunning;
}

QByteArray ClipboardRivalTest::readClipboard(const QString &target)
{
    QProcess xclip;
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-o"), QStringLiteral("-t"), target});
    if (!finished.wait(kReadBackMs)) {
        xclip.kill();
        xclip.waitForFinished();
        return QByteArrayLiteral("<xclip did not finish>");
    }
    return xclip.readAllStandardOutput();
}

void ClipboardRivalTest::copyWhileAnotherProgramTakesTheClipboard()
{
    OutputEditor *editor = m_window->editor();
    const QString text = QStringLiteral("{pc:content action=\"hits\"}\r\n推荐位😀\r\n{/pc}");
    editor->insertAtCaret(text);

    m_rival.start(QStringLiteral("sh"), {QStringLiteral(TESSAVEL_CLIPBOARD_RIVAL),
                                         m_dir.filePath(QStringLiteral("stop"))});
    QVERIFY(m_rival.waitForStarted());

    int takenByRival = 0;
    for (int i = 0; i < kContendedCopies; ++i) {
        if (!QGuiApplication::clipboard()->ownsClipboard())
            ++takenByRival;
        clickCopy();
        QTest::qWait(5);
        QVERIFY2(!dialogShown(), qPrintable(QStringLiteral("a dialog after copy %1").arg(i)));
        QCOMPARE(m_rival.state(), QProcess::Running);
    }
    QCOMPARE(editor->crlfText(), text);
    // Otherwise the loop above ran without a rival and proved nothing.
    QVERIFY2(takenByRival > 0, "the other program never held the clipboard");
    qInfo("the other program held the clipboard before %d of %d copies", takenByRival,
          kContendedCopies);

    QVERIFY2(stopRival(), "the other program did not stop");
    QVERIFY(!dialogShown());

    m_window->clearAll();
    editor->insertAtCaret(QStringLiteral("首页\r\n{/pc}"));
    clickCopy();
    QCOMPARE(readClipboard(QStringLiteral("UTF8_STRING")),
             QByteArray("\xe9\xa6\x96\xe9\xa1\xb5\r\n{/pc}"));
    QCOMPARE(readClipboard(QString(mime::kPlainTextGb18030)), QByteArray("\xca\xd7\xd2\xb3\r\n{/pc}"));
}

void ClipboardRivalTest::cleanupTestCase()
{
    // Only if a check failed half-way: no rival may outlive the test.
    if (m_rival.state() != QProcess::NotRunning && !stopRival()) {
        m_rival.kill();
        m_rival.waitForFinished();
    }
}

QTEST_MAIN(ClipboardRivalTest)
#include "tst_clipboardrival_x11.moc"
