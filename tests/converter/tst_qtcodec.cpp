/*
 * Checks systemCodec directly: which encodings are available, and that decode gives the byte
 * offset of the first bad byte while encode gives the index of the first character the target
 * cannot hold. In each table row, -1 means success. A successful decode is compared with the
 * expected text, and a successful encode is decoded again and compared with its input.
 */
#include "codec.h"
#include "fixturefiles.h"

#include <QTest>

using namespace tessavel;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(tessavel::Encoding)

class QtCodecTest final : public QObject
{
    Q_OBJECT

private slots:
    void everyEncodingIsThere();
    void decodeFindsTheFirstBadByte_data();
    void decodeFindsTheFirstBadByte();
    void encodeFindsTheFirstMissingCharacter_data();
    void encodeFindsTheFirstMissingCharacter();
};

// UTF-8 and GBK must be available everywhere; a missing GB18030 is a skip on Windows and a failure
// on other systems.
void QtCodecTest::everyEncodingIsThere()
{
    for (Encoding e : {Encoding::Utf8, Encoding::Gbk})
        QVERIFY(systemCodec().isAvailable(e));
#ifdef Q_OS_WIN
    if (!systemCodec().isAvailable(Encoding::Gb18030))
        QSKIP("this system has no GB18030 code page (Wine has no 54936); the converter says so");
#endif
    QVERIFY(systemCodec().isAvailable(Encoding::Gb18030));
}

void QtCodecTest::decodeFindsTheFirstBadByte_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("errorOffset"); // -1: decodes
    QTest::addColumn<QString>("text");

    QTest::newRow("gbk hanzi") << Encoding::Gbk << fixture::gbk(u"宋体"_s) << qsizetype(-1) << u"宋体"_s;
    // "ab" and the complete pair CB CE come first, so the lone CC at offset 4 is reported.
    QTest::newRow("gbk cut in half") << Encoding::Gbk << QByteArray("ab\xCB\xCE\xCC") << qsizetype(4) << QString();
    // ICU hands back private-use characters for undefined GBK codes, quietly.
    QTest::newRow("gbk user-defined area") << Encoding::Gbk << QByteArray("xy\xA1\x40z") << qsizetype(2) << QString();
    QTest::newRow("gb18030 0xFF") << Encoding::Gb18030 << QByteArray("\xCB\xCE\xFF\xFFz") << qsizetype(2) << QString();
    QTest::newRow("gb18030 four bytes") << Encoding::Gb18030 << fixture::gb18030(u"a©"_s) << qsizetype(-1) << u"a©"_s;
    // The offset points at the start of the truncated four-byte sequence, not at where it breaks
    // off; the UTF-8 cut row below does the same.
    QTest::newRow("gb18030 four bytes cut") << Encoding::Gb18030 << QByteArray("ab\x81\x30\x84") << qsizetype(2) << QString();
    QTest::newRow("utf-8 cut") << Encoding::Utf8 << QByteArray("abc\xE5\xAE") << qsizetype(3) << QString();
    // E5 AE 8B form one complete character, so the extra 8B at offset 3 is the error.
    QTest::newRow("utf-8 stray continuation") << Encoding::Utf8 << QByteArray("\xE5\xAE\x8B\x8B") << qsizetype(3) << QString();
    // The BOM is decoded as U+FEFF and kept in the text rather than stripped.
    QTest::newRow("utf-8 keeps a BOM as text") << Encoding::Utf8 << QByteArray("\xEF\xBB\xBFz") << qsizetype(-1) << u"\uFEFFz"_s;
}

void QtCodecTest::decodeFindsTheFirstBadByte()
{
    QFETCH(Encoding, encoding);
    // Skipped per row, so rows for available encodings still run.
    if (!systemCodec().isAvailable(encoding))
        QSKIP("this system lacks the encoding (Wine has no GB18030 code page)");
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, errorOffset);
    QFETCH(QString, text);
    const DecodeResult result = systemCodec().decode(encoding, bytes);
    QCOMPARE(result.ok, errorOffset < 0);
    QCOMPARE(result.errorOffset, errorOffset);
    if (result.ok)
        QCOMPARE(result.text, text);
}

void QtCodecTest::encodeFindsTheFirstMissingCharacter_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("unmappableIndex");

    // unmappableIndex counts UTF-16 units; in "ok 😀 ©" the emoji at index 3 is reported before the
    // later ©.
    QTest::newRow("gbk plain") << Encoding::Gbk << u"中文 abc"_s << qsizetype(-1);
    QTest::newRow("gbk copyright") << Encoding::Gbk << u"ab©"_s << qsizetype(2);
    QTest::newRow("gbk registered after hanzi") << Encoding::Gbk << u"宋体®"_s << qsizetype(2);
    QTest::newRow("gbk trade mark") << Encoding::Gbk << u"x™"_s << qsizetype(1);
    QTest::newRow("gbk no-break space") << Encoding::Gbk << u"a\u00A0b"_s << qsizetype(1);
    QTest::newRow("gbk emoji") << Encoding::Gbk << u"ok \U0001F600 ©"_s << qsizetype(3);
    QTest::newRow("gb18030 emoji") << Encoding::Gb18030 << u"ok \U0001F600"_s << qsizetype(-1);
    // A lone high surrogate at index 2 cannot be encoded even in GB18030, which holds the emoji in
    // the row above.
    QTest::newRow("gb18030 lone surrogate") << Encoding::Gb18030 << u"ab"_s + QChar(0xD800) << qsizetype(2);
}

void QtCodecTest::encodeFindsTheFirstMissingCharacter()
{
    QFETCH(Encoding, encoding);
    if (!systemCodec().isAvailable(encoding))
        QSKIP("this system lacks the encoding (Wine has no GB18030 code page)");
    QFETCH(QString, text);
    QFETCH(qsizetype, unmappableIndex);
    const EncodeResult result = systemCodec().encode(encoding, text);
    QCOMPARE(result.ok, unmappableIndex < 0);
    QCOMPARE(result.unmappableIndex, unmappableIndex);
    // A successful encode must decode back to exactly the same text.
    if (result.ok)
        QCOMPARE(systemCodec().decode(encoding, result.bytes).text, text);
}

QTEST_GUILESS_MAIN(QtCodecTest)
#include "tst_qtcodec.moc"
