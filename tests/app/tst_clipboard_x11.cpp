// "复制" read back by another program through the real X clipboard.

#include "mimetypes.h"
#include "systemdesktop.h"
#include "testsupport.h"

#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

using namespace tessavel;
using testing::WindowFixture;

class ClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bothFlavoursByteForByte();
    void emptyEditorEmptiesTheClipboard();

private:
    // Runs xclip while this process keeps serving the selection.
    QByteArray readClipboard(const QString &target);
    void copy(const QString &text);

    SystemDesktop m_desktop; // the real clipboard
    CursorPoint m_cursorPoint;
    std::unique_ptr<MainWindow> m_window;
};

void ClipboardTest::initTestCase()
{
    setUpApplication();
    // The window gets the real desktop's seams, so clicking 按钮1 writes to the X clipboard that
    // xclip then reads.
    m_window = std::make_unique<MainWindow>(m_desktop.seams(), m_cursorPoint);
    m_window->showCentred();
    // Nothing is copied until the window is exposed on the X server.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QByteArray ClipboardTest::readClipboard(const QString &target)
{
    QProcess xclip;
    // With -o, xclip prints the clipboard converted to the given target. The TARGETS target lists
    // the offered formats, one name per line.
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
                 QStringLiteral("-t"), target});
    // QSignalSpy::wait runs the event loop while it waits, so this process can still answer
    // xclip's request for the selection. QProcess::waitForFinished would block without running the
    // event loop.
    QSignalSpy finished(&xclip, &QProcess::finished);
    // After 10 s a marker is returned, so the comparison that follows fails with a readable value
    // instead of hanging.
    if (!finished.wait(10000))
        return QByteArray("<xclip did not finish>");
    return xclip.readAllStandardOutput();
}

void ClipboardTest::copy(const QString &text)
{
    // The editor is emptied first, so the clipboard ends up holding exactly the given text.
    m_window->clearAll();
    m_window->editor()->insertAtCaret(text);
    m_window->findChild<QPushButton *>(QStringLiteral("按钮1"))->click();
}

void ClipboardTest::bothFlavoursByteForByte()
{
    // Chinese, fullwidth punctuation, and an emoji that GBK does not have.
    copy(QStringLiteral("友情链接<a href=\"{APP_PATH}\">申请链接</a>\r\n\r\n“设为首页”：，😀\r\n{/pc}"));

    const QByteArray targets = readClipboard(QStringLiteral("TARGETS"));
    // A trailing newline leaves an empty last entry, which contains() ignores.
    const QList<QByteArray> names = targets.split('\n');
    QVERIFY2(names.contains("UTF8_STRING"), targets.constData());
    // The GB18030 target name comes from mime::kPlainTextGb18030, so the check follows that
    // constant.
    QVERIFY2(names.contains(QByteArray(mime::kPlainTextGb18030.data())), targets.constData());

    const QByteArray unicode = readClipboard(QStringLiteral("UTF8_STRING"));
    // These are the expected UTF-8 bytes, with each CR LF kept as it was inserted.
    QCOMPARE(unicode,
             QByteArray("\xe5\x8f\x8b\xe6\x83\x85\xe9\x93\xbe\xe6\x8e\xa5<a href=\"{APP_PATH}\">"
                        "\xe7\x94\xb3\xe8\xaf\xb7\xe9\x93\xbe\xe6\x8e\xa5</a>\r\n\r\n"
                        "\xe2\x80\x9c\xe8\xae\xbe\xe4\xb8\xba\xe9\xa6\x96\xe9\xa1\xb5\xe2\x80\x9d"
                        "\xef\xbc\x9a\xef\xbc\x8c\xf0\x9f\x98\x80\r\n{/pc}"));

    const QByteArray eightBit = readClipboard(QString(mime::kPlainTextGb18030));
    // These are the expected bytes of the same text under the GB18030 target. The ASCII parts and
    // the CR LF pairs are unchanged.
    QCOMPARE(eightBit,
             QByteArray("\xd3\xd1\xc7\xe9\xc1\xb4\xbd\xd3<a href=\"{APP_PATH}\">"
                        "\xc9\xea\xc7\xeb\xc1\xb4\xbd\xd3</a>\r\n\r\n"
                        "\xa1\xb0\xc9\xe8\xce\xaa\xca\xd7\xd2\xb3\xa1\xb1"
                        "\xa3\xba\xa3\xac\x94\x39\xfc\x36\r\n{/pc}"));
}

void ClipboardTest::emptyEditorEmptiesTheClipboard()
{
    copy(QStringLiteral("something"));
    QCOMPARE(readClipboard(QStringLiteral("UTF8_STRING")), QByteArray("something"));
    // Copying an empty editor must replace "something" in both targets, not leave it behind.
    copy(QString());
    QCOMPARE(readClipboard(QStringLiteral("UTF8_STRING")), QByteArray());
    QCOMPARE(readClipboard(QString(mime::kPlainTextGb18030)), QByteArray());
}

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard_x11.moc"
