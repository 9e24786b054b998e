// The codec on Windows: GBK through code page 936 with nothing replaced in
// silence either way, UTF-8 as strict as the code pages, and a code page the
// system lacks reported as unavailable. Runs under Wine in CI, which has no
// 54936, and on Windows itself.

#include "windowscodec.h"

#include <QTest>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace tessavel;

Q_DECLARE_METATYPE(tessavel::Encoding)

namespace {

// Wine answers to a function of its own in ntdll; Windows has none.
bool runningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Bytes from a string literal that may hold NUL and high bytes.
template<qsizetype N>
QByteArray bytesOf(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

} // namespace

class WindowsCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void gbkRoundTripOfEveryDoubleByte();
    void missingCodePage();
    void gb18030OnThisSystem();
};

void WindowsCodecTest::decode_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("errorOffset");

    const auto row = [](const char *name, Encoding encoding) -> QTestData & {
        return QTest::newRow(name) << encoding;
    };
    const Encoding gbk = Encoding::Gbk;
    row("gbk: empty", gbk) << QByteArray() << QString() << qsizetype(-1);
    row("gbk: ascii", gbk) << bytesOf("{pc:content}\r\n") << QStringLiteral("{pc:content}\r\n")
                           << qsizetype(-1);
    row("gbk: chinese", gbk) << bytesOf("\xd6\xd0\xce\xc4") << QStringLiteral("中文") << qsizetype(-1);
    row("gbk: nul kept", gbk) << bytesOf("a\0b") << QStringView(u"a\0b", 3).toString() << qsizetype(-1);
    // 936 gives the single byte 0x80 the euro sign.
    row("gbk: euro", gbk) << bytesOf("\x80") << QStringLiteral("€") << qsizetype(-1);
    row("gbk: lead byte cut off at the end", gbk) << bytesOf("ab\xd6\xd0\xce") << QString() << qsizetype(4);
    row("gbk: lead byte before a space", gbk) << bytesOf("\xd6\xd0\x81 x") << QString() << qsizetype(2);
    row("gbk: 0xff is no lead byte", gbk) << bytesOf("\xd6\xd0\xff\x41") << QString() << qsizetype(2);
    row("gbk: first bad byte wins", gbk) << bytesOf("x\xff\xd6\xd0\xff") << QString() << qsizetype(1);

    const Encoding utf8 = Encoding::Utf8;
    row("utf-8: chinese", utf8) << QByteArray("\xe4\xb8\xad\xe6\x96\x87") << QStringLiteral("中文")
                                << qsizetype(-1);
    row("utf-8: four bytes", utf8) << QByteArray("a\xf0\x9f\x98\x80") << QStringLiteral("a😀")
                                   << qsizetype(-1);
    // Kept, so that the bytes written back are the bytes read.
    row("utf-8: byte order mark", utf8) << QByteArray("\xef\xbb\xbfx") << QStringLiteral("\ufeffx")
                                        << qsizetype(-1);
    row("utf-8: gbk bytes", utf8) << QByteArray("ab\xd6\xd0\xce\xc4") << QString() << qsizetype(2);
    row("utf-8: overlong slash", utf8) << QByteArray("a\xc0\xaf") << QString() << qsizetype(1);
    row("utf-8: overlong three bytes", utf8) << QByteArray("\xe0\x80\xaf") << QString() << qsizetype(0);
    row("utf-8: encoded surrogate", utf8) << QByteArray("xy\xed\xa0\x80") << QString() << qsizetype(2);
    row("utf-8: beyond U+10FFFF", utf8) << QByteArray("\xf4\x90\x80\x80") << QString() << qsizetype(0);
    row("utf-8: cut off at the end", utf8) << QByteArray("ok\xe4\xb8") << QString() << qsizetype(2);
    row("utf-8: stray continuation", utf8) << QByteArray("\xe4\xb8\xad\x80") << QString() << qsizetype(3);
}

// A strict decode, and where it succeeds the way back to the same bytes.
void WindowsCodecTest::decode()
{
    QFETCH(Encoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(qsizetype, errorOffset);

    const DecodeResult result = systemCodec().decode(encoding, bytes);
    QCOMPARE(result.ok, errorOffset < 0);
    QCOMPARE(result.errorOffset, errorOffset);
    QCOMPARE(result.text, text);
    if (result.ok)
        QCOMPARE(systemCodec().encode(encoding, result.text).bytes, bytes);
}

void WindowsCodecTest::encode_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("unmappableIndex");

    const auto row = [](const char *name, Encoding encoding) -> QTestData & {
        return QTest::newRow(name) << encoding;
    };
    const Encoding gbk = Encoding::Gbk;
    row("gbk: empty", gbk) << QString() << QByteArray() << qsizetype(-1);
    row("gbk: chinese", gbk) << QStringLiteral("中文\r\n") << bytesOf("\xd6\xd0\xce\xc4\r\n")
                             << qsizetype(-1);
    row("gbk: euro", gbk) << QStringLiteral("€") << bytesOf("\x80") << qsizetype(-1);
    // Best fit would write 'a'; the text would change without a word.
    row("gbk: a umlaut, best fit off", gbk) << QStringLiteral("中ä") << QByteArray() << qsizetype(1);
    row("gbk: hangul", gbk) << QStringLiteral("ab한") << QByteArray() << qsizetype(2);
    row("gbk: emoji is one character", gbk) << QStringLiteral("中文😀x") << QByteArray() << qsizetype(2);
    // The system's default character is '?': one in the text is no loss.
    row("gbk: question mark itself", gbk) << QStringLiteral("?") << bytesOf("?") << qsizetype(-1);
    row("gbk: lone high surrogate", gbk) << QStringView(u"ab\xd800", 3).toString() << QByteArray() << qsizetype(2);
    row("gbk: lone low surrogate", gbk) << QStringView(u"\xdc00z", 2).toString() << QByteArray() << qsizetype(0);

    const Encoding utf8 = Encoding::Utf8;
    row("utf-8: chinese and emoji", utf8) << QStringLiteral("中文😀")
                                          << QByteArray("\xe4\xb8\xad\xe6\x96\x87\xf0\x9f\x98\x80")
                                          << qsizetype(-1);
    row("utf-8: lone low surrogate", utf8) << QStringView(u"ab\xdc00", 3).toString() << QByteArray() << qsizetype(2);
}

void WindowsCodecTest::encode()
{
    QFETCH(Encoding, encoding);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, unmappableIndex);

    const EncodeResult result = systemCodec().encode(encoding, text);
    QCOMPARE(result.ok, unmappableIndex < 0);
    QCOMPARE(result.unmappableIndex, unmappableIndex);
    QCOMPARE(result.bytes, bytes);
}

// Every double byte the system reads as one character must come back as the
// same two bytes, alone and inside one long text.
void WindowsCodecTest::gbkRoundTripOfEveryDoubleByte()
{
    const Codec &codec = systemCodec();
    QByteArray all;
    QString allText;
    for (int lead = 0x81; lead <= 0xfe; ++lead) {
        for (int trail = 0x40; trail <= 0xfe; ++trail) {
            if (trail == 0x7f)
                continue;
            QByteArray pair;
            pair.append(char(lead)).append(char(trail));
            const DecodeResult decoded = codec.decode(Encoding::Gbk, pair);
            if (!decoded.ok) {
                QCOMPARE(decoded.errorOffset, qsizetype(0));
                continue;
            }
            QCOMPARE(decoded.text.size(), qsizetype(1));
            const EncodeResult encoded = codec.encode(Encoding::Gbk, decoded.text);
            QVERIFY2(encoded.ok && encoded.bytes == pair,
                     qPrintable(QStringLiteral("%1 %2").arg(lead, 0, 16).arg(trail, 0, 16)));
            all += pair;
            allText += decoded.text;
        }
    }
    // GBK has 21,886 characters and user areas besides.
    QVERIFY2(allText.size() > 21000, qPrintable(QString::number(allText.size())));

    const DecodeResult decoded = codec.decode(Encoding::Gbk, all);
    QVERIFY(decoded.ok);
    QCOMPARE(decoded.text, allText);
    const EncodeResult encoded = codec.encode(Encoding::Gbk, allText);
    QVERIFY(encoded.ok);
    QCOMPARE(encoded.bytes, all);
}

// A code page no system has stands for GB18030: the encoding is unavailable
// and both directions fail cleanly, with no offset to point at, while GBK
// and UTF-8 carry on.
void WindowsCodecTest::missingCodePage()
{
    const WindowsCodec codec({936, 59999});
    QVERIFY(!codec.isAvailable(Encoding::Gb18030));
    QVERIFY(codec.isAvailable(Encoding::Gbk));
    QVERIFY(codec.isAvailable(Encoding::Utf8));

    const DecodeResult decoded = codec.decode(Encoding::Gb18030, QByteArray("abc"));
    QVERIFY(!decoded.ok);
    QVERIFY(decoded.text.isEmpty());
    QCOMPARE(decoded.errorOffset, qsizetype(-1));

    const EncodeResult encoded = codec.encode(Encoding::Gb18030, QStringLiteral("abc"));
    QVERIFY(!encoded.ok);
    QVERIFY(encoded.bytes.isEmpty());
    QCOMPARE(encoded.unmappableIndex, qsizetype(-1));

    QCOMPARE(codec.decode(Encoding::Gbk, QByteArray("\xd6\xd0")).text, QStringLiteral("中"));
}

// Wine has no code page 54936: the program's own codec must say so rather
// than fall back to 936, which would drop every character GBK lacks. On
// Windows the four-byte form comes through.
void WindowsCodecTest::gb18030OnThisSystem()
{
    const Codec &codec = systemCodec();
    if (runningUnderWine()) {
        QVERIFY(!codec.isAvailable(Encoding::Gb18030));
        QVERIFY(!codec.decode(Encoding::Gb18030, QByteArray("\xd6\xd0")).ok);
        QVERIFY(!codec.encode(Encoding::Gb18030, QStringLiteral("中")).ok);
        return;
    }
    QVERIFY(codec.isAvailable(Encoding::Gb18030));
    const QByteArray fourBytes("\xd6\xd0\x95\x32\x82\x36");  // 中 U+20000
    const DecodeResult decoded = codec.decode(Encoding::Gb18030, fourBytes);
    QVERIFY(decoded.ok);
    QCOMPARE(decoded.text, QStringLiteral("中\U00020000"));
    const EncodeResult encoded = codec.encode(Encoding::Gb18030, decoded.text);
    QVERIFY(encoded.ok);
    QCOMPARE(encoded.bytes, fourBytes);
    QCOMPARE(codec.decode(Encoding::Gb18030, QByteArray("\xd6\xd0\x95\x32")).errorOffset, qsizetype(2));
}

QTEST_GUILESS_MAIN(WindowsCodecTest)
#include "tst_windowscodec.moc"
