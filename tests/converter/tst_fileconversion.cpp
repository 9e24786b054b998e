/*
 * Tests examineFile, which decides one file's fate from its bytes, name, target settings and
 * per-file options. It returns a verdict with an action, the converted bytes, the detected source
 * kind, a detection reason and problems located by line and column. fileFate_data gives one case
 * per row: exact line endings, rewritten charset declarations, files left alone, blocked
 * characters with their positions, BOM handling, GBK second bytes that clash with syntax,
 * double-converted text and invalid bytes. Two further tests check that every GBK two-byte code
 * survives a round trip and that a charset declaration settles bytes valid in both UTF-8 and GBK.
 */
#include "fileconversion.h"
#include "fixturefiles.h"

#include <QTest>

using namespace tessavel;
using namespace tessavel::converter;
using namespace Qt::StringLiterals;

// Registers Encoding and Action so they can serve as table columns and QFETCH types.
Q_DECLARE_METATYPE(tessavel::Encoding)
Q_DECLARE_METATYPE(tessavel::converter::Action)

namespace {

// Bit flags, so one int column can carry any mix of options; for example, Ncr | RemoveBom is 9.
enum Choice { None = 0, Ncr = 1, Gb18030Instead = 2, Repair = 4, RemoveBom = 8 };

// Each flag sets one FileOptions field; the masked int converts to bool.
FileOptions optionsFrom(int choices)
{
    FileOptions options;
    options.numericReferences = choices & Ncr;
    options.gb18030Instead = choices & Gb18030Instead;
    options.repairDoubleConverted = choices & Repair;
    options.removeBom = choices & RemoveBom;
    return options;
}

// The UTF-8 byte order mark.
const QByteArray kBom("\xEF\xBB\xBF");

} // namespace

class FileConversionTest final : public QObject
{
    Q_OBJECT

private slots:
    void fileFate_data();
    void fileFate();
    void everyGbkCharacterRoundTripsByteForByte();
    void ambiguousBytesFollowTheDeclaration_data();
    void ambiguousBytesFollowTheDeclaration();
};

void FileConversionTest::fileFate_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("target");
    QTest::addColumn<int>("choices");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("output");     // checked for Convert
    QTest::addColumn<QString>("problem");       // a part of the first problem, or empty for none
    // line and column give the first problem's position, counted from 1; they are 0 in rows with
    // no problem.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    const auto U = Encoding::Utf8;
    const auto G = Encoding::Gbk;
    const auto G4 = Encoding::Gb18030;
    // The page mixes CRLF, LF and a lone CR, so a conversion must keep each line end exactly; the
    // first two rows check this in both directions.
    const QString page = u"<p>宋体</p>\r\n中\n文\r末"_s;

    QTest::newRow("gbk to utf-8, line endings exact") << u"a.html"_s << fixture::gbk(page) << U << int(None) << Action::Convert
        << fixture::utf8(page) << QString() << 0 << 0;
    QTest::newRow("utf-8 to gbk, line endings exact") << u"a.txt"_s << fixture::utf8(page) << G << int(None) << Action::Convert
        << fixture::gbk(page) << QString() << 0 << 0;
    QTest::newRow("meta http-equiv rewritten")
        << u"a.html"_s << fixture::gbk(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\" />中"_s) << U << int(None)
        << Action::Convert << fixture::utf8(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />中"_s) << QString() << 0 << 0;
    QTest::newRow("meta charset keeps upper case")
        << u"a.htm"_s << fixture::gbk(u"<meta charset=\"GB2312\">中"_s) << U << int(None)
        << Action::Convert << fixture::utf8(u"<meta charset=\"UTF-8\">中"_s) << QString() << 0 << 0;
    // The {CHARSET} placeholder is left untouched while the text around it converts.
    QTest::newRow("placeholder {CHARSET} stays")
        << u"header.html"_s << fixture::gbk(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset={CHARSET}\" />首页"_s) << U << int(None)
        << Action::Convert << fixture::utf8(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset={CHARSET}\" />首页"_s) << QString() << 0 << 0;
    QTest::newRow("css @charset") << u"s.css"_s << fixture::gbk(u"@charset \"gbk\";\n/* 样式 */"_s) << U << int(None)
        << Action::Convert << fixture::utf8(u"@charset \"utf-8\";\n/* 样式 */"_s) << QString() << 0 << 0;
    QTest::newRow("xml encoding to gbk") << u"r.xml"_s << fixture::utf8(u"<?xml version=\"1.0\" encoding=\"utf-8\"?><t>标题</t>"_s) << G << int(None)
        << Action::Convert << fixture::gbk(u"<?xml version=\"1.0\" encoding=\"gbk\"?><t>标题</t>"_s) << QString() << 0 << 0;
    // A script tag's charset describes another file, so it is kept even though the page itself
    // changes.
    QTest::newRow("script charset of a file not converted stays")
        << u"index.html"_s << fixture::gbk(u"<script src=\"formvalidator.js\" charset=\"UTF-8\"></script>中"_s) << U << int(None)
        << Action::Convert << fixture::utf8(u"<script src=\"formvalidator.js\" charset=\"UTF-8\"></script>中"_s) << QString() << 0 << 0;
    // Only a declaration needs changing here, yet the action is Convert; compare the plain ASCII
    // row below, which has no declaration and comes out AsciiOnly.
    QTest::newRow("ascii with a gbk declaration") << u"a.html"_s << QByteArray("<meta charset=\"gbk\">") << U << int(None)
        << Action::Convert << QByteArray("<meta charset=\"utf-8\">") << QString() << 0 << 0;

    QTest::newRow("already utf-8") << u"a.html"_s << fixture::utf8(page) << U << int(None) << Action::AlreadyInTarget << QByteArray() << QString() << 0 << 0;
    // A GBK file counts as already being in GB18030, so nothing is written.
    QTest::newRow("already gbk, target gb18030") << u"a.html"_s << fixture::gbk(page) << G4 << int(None) << Action::AlreadyInTarget << QByteArray() << QString() << 0 << 0;
    QTest::newRow("ascii") << u"a.js"_s << QByteArray("var a = 1;\r\n") << G << int(None) << Action::AsciiOnly << QByteArray() << QString() << 0 << 0;
    // Skipped because of the .png name; the bytes are not examined for this.
    QTest::newRow("png by name") << u"logo.png"_s << QByteArray("GIF89a") << U << int(None) << Action::SkipBinary << QByteArray() << QString() << 0 << 0;
    QTest::newRow("Thumbs.db") << u"images/Thumbs.db"_s << QByteArray("abc") << U << int(None) << Action::SkipBinary << QByteArray() << QString() << 0 << 0;
    // The explicit length 5 keeps the NUL byte, and that byte alone marks the file as binary.
    QTest::newRow("nul bytes") << u"odd.txt"_s << QByteArray("ab\0cd", 5) << U << int(None) << Action::SkipBinary << QByteArray() << QString() << 0 << 0;

    const QString copyright = u"<p>首页</p>\r\n<p>版权 © 2024</p>"_s;
    // Lines are counted from 1 after the CRLF; "<p>版权 " is six characters, so © is at column 7.
    QTest::newRow("© blocks gbk, at its place") << u"a.html"_s << fixture::utf8(copyright) << G << int(None) << Action::Blocked
        << QByteArray() << u"U+00A9 无法写成 GBK"_s << 2 << 7;
    QTest::newRow("© as a reference in html text") << u"a.html"_s << fixture::utf8(copyright) << G << int(Ncr) << Action::Convert
        << fixture::gbk(u"<p>首页</p>\r\n<p>版权 &#169; 2024</p>"_s) << QString() << 0 << 0;
    // The © in the text becomes a reference, but ® sits inside the {...} tag at column 16
    // (counting "<p>©</p>{$a ? '" as 15 characters), so the file stays blocked.
    QTest::newRow("no reference inside a template tag") << u"a.html"_s << fixture::utf8(u"<p>©</p>{$a ? '®' : ''}"_s) << G << int(Ncr)
        << Action::Blocked << QByteArray() << u"U+00AE"_s << 1 << 16;
    // The first problem is the ™ inside PHP at column 13, after "<?php echo '"; the one in the <b>
    // element would become a reference.
    QTest::newRow("no reference inside php") << u"a.php"_s << fixture::utf8(u"<?php echo '™'; ?>\n<b>™</b>"_s) << G << int(Ncr)
        << Action::Blocked << QByteArray() << u"U+2122"_s << 1 << 13;
    QTest::newRow("no reference inside a script") << u"a.tpl"_s << fixture::utf8(u"<script>\nalert('•');</script>"_s) << G << int(Ncr)
        << Action::Blocked << QByteArray() << u"U+2022"_s << 2 << 8;
    // In a .js file, even a comment gets no reference: © is at column 4 of "// ©".
    QTest::newRow("no reference in a script file") << u"a.js"_s << fixture::utf8(u"// ©"_s) << G << int(Ncr)
        << Action::Blocked << QByteArray() << u"U+00A9"_s << 1 << 4;
    // The no-break space is named in words in the message; it is at column 2.
    QTest::newRow("no-break space named") << u"a.txt"_s << fixture::utf8(u"a\u00A0b"_s) << G << int(None)
        << Action::Blocked << QByteArray() << u"不换行空格"_s << 1 << 2;
    // The BOM adds no column: "var L = {ok: '好 " is 16 characters, so the emoji is at column 17.
    QTest::newRow("emoji in a language pack") << u"lang/zh-cn.js"_s << kBom + fixture::utf8(u"var L = {ok: '好 \U0001F600'};"_s) << G << int(None)
        << Action::Blocked << QByteArray() << u"U+1F600"_s << 1 << 17;
    // With Gb18030Instead, the output is GB18030 and the meta declaration is rewritten to match.
    QTest::newRow("GB18030 instead of GBK, declared so") << u"a.html"_s << fixture::utf8(u"<meta charset=\"utf-8\">©"_s) << G << int(Gb18030Instead)
        << Action::Convert << fixture::gb18030(u"<meta charset=\"gb18030\">©"_s) << QString() << 0 << 0;

    // A BOM in PHP is reported at 1:1, but the file is already UTF-8 and is left alone; RemoveBom
    // turns this into a Convert that drops the three bytes.
    QTest::newRow("BOM in php reported") << u"a.php"_s << kBom + fixture::utf8(u"<?php echo '中'; ?>"_s) << U << int(None)
        << Action::AlreadyInTarget << QByteArray() << u"BOM"_s << 1 << 1;
    QTest::newRow("BOM in php removed on request") << u"a.php"_s << kBom + fixture::utf8(u"<?php echo '中'; ?>"_s) << U << int(RemoveBom)
        << Action::Convert << fixture::utf8(u"<?php echo '中'; ?>"_s) << QString() << 0 << 0;
    // A UTF-16 script converted to UTF-8 gets a UTF-8 BOM, while the next row's UTF-16 page gets
    // none.
    QTest::newRow("BOM of a utf-16 script kept") << u"a.js"_s << QByteArray("\xFF\xFE" "a\0" "-\0" "\x2D\x4E", 8) << U << int(None)
        << Action::Convert << kBom + fixture::utf8(u"a-中"_s) << QString() << 0 << 0;
    QTest::newRow("no BOM for a utf-16 page") << u"a.htm"_s << QByteArray("\xFF\xFE" "a\0" "\x2D\x4E", 6) << U << int(None)
        << Action::Convert << fixture::utf8(u"a中"_s) << QString() << 0 << 0;

    // The message names a backslash as the character's GBK second byte; it is reported at 2:7,
    // after "$a = \"", yet the file still converts.
    QTest::newRow("淺 in a php string") << u"a.php"_s << fixture::utf8(u"<?php\n$a = \"淺\"; ?>"_s) << G << int(None)
        << Action::Convert << fixture::gbk(u"<?php\n$a = \"淺\"; ?>"_s) << u"第二字节是 \\"_s << 2 << 7;
    // The clashing second byte is | and falls inside a template tag; "<p>{if $a==\"" is 12
    // characters, so the character is at column 13.
    QTest::newRow("東 in a template tag") << u"a.html"_s << fixture::utf8(u"<p>{if $a==\"東\"}</p>"_s) << G << int(None)
        << Action::Convert << fixture::gbk(u"<p>{if $a==\"東\"}</p>"_s) << u"第二字节是 |"_s << 1 << 13;
    // The same kind of character in plain text raises no problem at all.
    QTest::newRow("聖 in plain text is harmless") << u"a.html"_s << fixture::utf8(u"<p>聖</p>"_s) << G << int(None)
        << Action::Convert << fixture::gbk(u"<p>聖</p>"_s) << QString() << 0 << 0;

    QTest::newRow("double conversion reported") << u"a.html"_s << fixture::utf8(u"<p>\n  <b>瀹嬩綋</b>"_s) << U << int(None)
        << Action::AlreadyInTarget << QByteArray() << u"原为 宋体"_s << 2 << 6;
    QTest::newRow("double conversion repaired") << u"a.html"_s << fixture::utf8(u"<p>\n  <b>瀹嬩綋</b>"_s) << U << int(Repair)
        << Action::Convert << fixture::utf8(u"<p>\n  <b>宋体</b>"_s) << QString() << 0 << 0;

    QTest::newRow("invalid bytes at line and column") << u"a.html"_s << QByteArray("<p>\r\n<b>\xD6\xD0\xFF\xFF</b>") << U << int(None)
        << Action::Blocked << QByteArray() << u"FF FF"_s << 2 << 5;
    QTest::newRow("utf-8 cut short at the end") << u"a.txt"_s << fixture::utf8(u"ab\ncd宋"_s) + "\xE4\xBD" << U << int(None)
        << Action::Blocked << QByteArray() << u"E4 BD"_s << 2 << 4;
    // The UTF-8 line follows GBK text; its first non-ASCII character comes after "<p>", at 2:4.
    QTest::newRow("utf-8 pasted into gbk") << u"a.html"_s << fixture::gbk(u"<p>中文标题</p>\n"_s) + fixture::utf8(u"<p>版</p>"_s) << G << int(None)
        << Action::Blocked << QByteArray() << u"混有 UTF-8"_s << 2 << 4;
}

void FileConversionTest::fileFate()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, target);
    QFETCH(int, choices);
    QFETCH(Action, action);
    QFETCH(QByteArray, output);
    QFETCH(QString, problem);
    QFETCH(int, line);
    QFETCH(int, column);
    // GB18030 depends on the system codec, so rows that need it are skipped rather than failed.
    if ((choices & Gb18030Instead) && !systemCodec().isAvailable(Encoding::Gb18030))
        QSKIP("this system lacks GB18030 (Wine has no code page 54936)");

    ConversionSettings settings;
    settings.target = target;
    const FileVerdict verdict = examineFile(bytes, fileName, settings, optionsFrom(choices));
    // When the action differs, the first problem is printed to help explain why.
    if (verdict.action != action && !verdict.problems.isEmpty())
        qWarning() << verdict.problems.first().message;
    QCOMPARE(verdict.action, action);
    if (action == Action::Convert)
        QCOMPARE(verdict.output, output);
    // An empty expected problem means the verdict must carry no problems at all, blocking or not.
    if (problem.isEmpty()) {
        QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.problems.value(0).message));
        return;
    }
    QVERIFY(!verdict.problems.isEmpty());
    QVERIFY2(verdict.problems.first().message.contains(problem), qPrintable(verdict.problems.first().message));
    QCOMPARE(verdict.problems.first().at.line, line);
    QCOMPARE(verdict.problems.first().at.column, column);
}

// Collects every pair with a lead byte from 0x81 to 0xFE and a trail from 0x40 to 0xFE, except
// 0x7F, that the system codec decodes. It converts them to UTF-8 and back and expects identical
// bytes; count > 21000 fails if the codec decodes far fewer pairs.
void FileConversionTest::everyGbkCharacterRoundTripsByteForByte()
{
    // Every two-byte code GBK defines, in lines with both kinds of line end.
    QByteArray original;
    int count = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const char pair[2] = {char(lead), char(trail)};
            if (!systemCodec().decode(Encoding::Gbk, QByteArrayView(pair, 2)).ok)
                continue;
            original.append(pair, 2);
            // After every 40th pair a line ends: at counts 40, 120 and so on, count % 80 is
            // nonzero, giving CRLF; at 80, 160 and so on it is zero, giving LF.
            if (++count % 40 == 0)
                original.append(count % 80 ? "\r\n" : "\n");
        }
    }
    QVERIFY(count > 21000);
    ConversionSettings toUtf8{Encoding::Utf8, std::nullopt};
    const FileVerdict there = examineFile(original, u"all.txt"_s, toUtf8, {});
    // With no declaration present, detection must still recognise the bytes as GBK.
    QCOMPARE(there.kind, SourceKind::Gbk);
    QCOMPARE(there.action, Action::Convert);
    ConversionSettings toGbk{Encoding::Gbk, std::nullopt};
    const FileVerdict back = examineFile(there.output, u"all.txt"_s, toGbk, {});
    QCOMPARE(back.action, Action::Convert);
    QVERIFY(back.output == original);
}

void FileConversionTest::ambiguousBytesFollowTheDeclaration_data()
{
    QTest::addColumn<QByteArray>("declaration");
    QTest::addColumn<SourceKind>("kind");
    QTest::addColumn<Action>("action");
    // E5 AE 8B E4 BD 93 is 宋体 in UTF-8 and 瀹嬩綋 in GBK.
    QTest::newRow("declared gbk") << QByteArray("<meta charset=\"gbk\">") << SourceKind::Gbk << Action::Convert;
    QTest::newRow("declared utf-8") << QByteArray("<meta charset=\"utf-8\">") << SourceKind::Utf8 << Action::AlreadyInTarget;
}

// The same six bytes follow either a gbk or a utf-8 meta tag; the declaration decides the kind,
// the reason must be DeclaredCharset, and the verdict must not be marked ambiguous.
void FileConversionTest::ambiguousBytesFollowTheDeclaration()
{
    QFETCH(QByteArray, declaration);
    QFETCH(SourceKind, kind);
    QFETCH(Action, action);
    const QByteArray bytes = declaration + "\xE5\xAE\x8B\xE4\xBD\x93";
    const FileVerdict verdict = examineFile(bytes, u"a.html"_s, {Encoding::Utf8, std::nullopt}, {});
    QCOMPARE(verdict.kind, kind);
    QCOMPARE(verdict.reason, DetectionReason::DeclaredCharset);
    QCOMPARE(verdict.action, action);
    QVERIFY(!verdict.ambiguous);
}

QTEST_GUILESS_MAIN(FileConversionTest)
#include "tst_fileconversion.moc"
