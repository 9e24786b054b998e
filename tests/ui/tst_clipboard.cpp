// What "复制" offers the clipboard: Unicode text, and the same text as
// GB18030 bytes where the codec exists, never an empty 8-bit flavour. On
// Windows Unicode text alone: the system makes the 8-bit text from it.

#include "clipboard.h"
#include "mimetypes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStringDecoder>
#include <QTest>

#include <memory>

using namespace tessavel;

namespace {

const QString kText = QStringLiteral("{pc:content action=\"lists\"}\r\n设为首页\r\n😀");

QStringList sortedFormats(const QMimeData *data)
{
    QStringList formats = data->formats();
    formats.sort();
    return formats;
}

} // namespace

class ClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void bothFlavoursCarryTheSameText();
    void withoutTheCodecOnlyUnicodeIsOffered();
};

void ClipboardTest::bothFlavoursCarryTheSameText()
{
#ifdef Q_OS_WIN
    QVERIFY(!clipboardEncoder().isAvailable());
    SystemClipboard windowsClipboard;
    windowsClipboard.putText(kText);
    const QMimeData *windowsData = QApplication::clipboard()->mimeData();
    QVERIFY(windowsData);
    QVERIFY(!windowsData->hasFormat(QString(mime::kPlainTextGb18030)));
    QCOMPARE(windowsData->text(), kText);
    QSKIP("Windows offers Unicode text only");
#endif
    SystemClipboard clipboard;
    clipboard.putText(kText);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(sortedFormats(data), QStringList({QString(mime::kPlainText), QString(mime::kPlainTextGb18030)}));
    QCOMPARE(data->text(), kText);
    QStringDecoder decoder("GB18030");
    QCOMPARE(decoder.decode(data->data(QString(mime::kPlainTextGb18030))), kText);
}

void ClipboardTest::withoutTheCodecOnlyUnicodeIsOffered()
{
    // A Qt built without ICU knows no GB18030 codec; a name that no codec
    // answers to stands in for it.
    const Gb18030Encoder missing("x-tessavel-no-such-codec");
    QVERIFY(!missing.isAvailable());
    SystemClipboard clipboard(missing);

    const std::unique_ptr<QMimeData> offered(clipboard.mimeDataFor(kText));
    QCOMPARE(offered->formats(), QStringList{QString(mime::kPlainText)});
    QCOMPARE(offered->text(), kText);

    clipboard.putText(kText);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(!data->hasFormat(QString(mime::kPlainTextGb18030)));
    QCOMPARE(data->text(), kText);
}

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
