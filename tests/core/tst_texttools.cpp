// Text helpers of the ground floor: line breaks and the 8-bit clipboard
// encoding.

#include "linebreaks.h"
#include "textencoding.h"

#include <QTest>

using namespace tessavel;

class TextToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void editorLineBreaks_data();
    void editorLineBreaks();
    void crLfFromDocument_data();
    void crLfFromDocument();
    void gb18030_data();
    void gb18030();
};

void TextToolsTest::editorLineBreaks_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    QTest::newRow("two crlf") << QStringLiteral("x\r\n\r\n") << QStringLiteral("x\n\n");
    QTest::newRow("lone cr") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("lone lf") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
    QTest::newRow("cr cr lf") << QStringLiteral("a\r\r\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("literal") << QStringLiteral("{\\rtf1 <b>&amp;</b>}")
                             << QStringLiteral("{\\rtf1 <b>&amp;</b>}");
    QTest::newRow("empty") << QString() << QString();
}

void TextToolsTest::editorLineBreaks()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(toEditorLineBreaks(input), expected);
}

void TextToolsTest::crLfFromDocument_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");
    QTest::newRow("paragraphs") << QStringLiteral("a\u2029b\u2029") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("soft break") << QStringLiteral("a\u2028b") << QStringLiteral("a\r\nb");
    QTest::newRow("nbsp kept") << QStringLiteral("a\u00a0b") << QStringLiteral("a\u00a0b");
    QTest::newRow("empty") << QString() << QString();
}

void TextToolsTest::crLfFromDocument()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    QCOMPARE(rawDocumentTextToCrLf(raw), expected);
}

void TextToolsTest::gb18030_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("{$title}\r\n") << QByteArray("{$title}\r\n");
    QTest::newRow("chinese") << QStringLiteral("设为首页") << QByteArray::fromHex("c9e8ceaacad7d2b3");
    QTest::newRow("fullwidth") << QStringLiteral("：，“”") << QByteArray::fromHex("a3baa3aca1b0a1b1");
    // The one place where GB18030 and the 8-bit Windows code page part:
    // the euro sign is 0x80 there and A2E3 here. The flavour is GB18030.
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray::fromHex("a2e3");
    // Outside GBK: four-byte sequences instead of a lost '?'.
    QTest::newRow("emoji") << QStringLiteral("😀") << QByteArray::fromHex("9439fc36");
    QTest::newRow("cjk ext b") << QStringLiteral("𠀀") << QByteArray::fromHex("95328236");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TextToolsTest::gb18030()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The Windows build's Qt has no GB18030 codec, and its clipboard no
    // 8-bit flavour to check.
    if (!Gb18030Encoder().isAvailable())
        QSKIP("no GB18030 codec in this Qt");
    QCOMPARE(encodeGb18030(text), bytes);
}

QTEST_APPLESS_MAIN(TextToolsTest)
#include "tst_texttools.moc"
