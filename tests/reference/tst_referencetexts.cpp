// The fixed texts of the "参数列表" and "GET标签示例" pages, checked without
// any widget: line structure, GBK size and the typographic characters that
// an editor or a careless copy would turn into ASCII.

#include "gettagexamples.h"
#include "parametertexts.h"
#include "gbkbytes.h"
#include "textjoin.h"

#include <QTest>

using namespace tessavel;
using namespace tessavel::reference;

namespace {

QStringList crlfLines(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

// Lines 24 and 29 of the examples: a thread on the example forum.
QString forumThreadLine()
{
    return joinText({u"   主题：{str_cut($r[subject], 50)} URL：http://", kExampleForumHost,
                     u"/viewthread.php?tid={$r[tid]} 更新日期：{date('Y-m-d', $r[dateline])}"});
}

} // namespace

class ReferenceTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void lineStructure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("超级编辑框2")
            << kParameterListLeft.toString() << 12 << QString()
            << QStringLiteral("order=\"id DESC\" 按ID降序排列，\"id ASC\" 按ID升序排列");
        QTest::newRow("超级编辑框3")
            << kParameterListRight.toString() << 12 << QString()
            << QStringLiteral("loop 是data 的时候用{thumb($v[thumb],90,0)}");
        QTest::newRow("超级编辑框4")
            << getTagExamplesText() << 38
            << QStringLiteral("1.调用系统内单条数据，示例（调用ID为1的信息，标题长度不超过25个汉字，显示更新日期）：")
            << QStringLiteral("关键点就在 order by B.comments desc LIMIT 3,7 （表示从第3条记录开始，向下读取7条数据）");
    }

    void lineStructure()
    {
        QFETCH(QString, text);
        QFETCH(int, lineCount);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);

        const QStringList lines = crlfLines(text);
        QCOMPARE(lines.size(), lineCount);
        QCOMPARE(lines.first(), firstLine);
        // The last line is no empty one: the text ends without a break.
        QCOMPARE(lines.last(), lastLine);
        // Every break is a CR LF: no lone CR or LF is left between lines.
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'), qPrintable(line));
        }
    }

    // Sizes in the GBK code page, line breaks included. The two forum
    // links of the examples carry a host of our choosing; the rest of that
    // text is 2,531 bytes.
    void gbkSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("超级编辑框2") << kParameterListLeft.toString() << 446;
        QTest::newRow("超级编辑框3") << kParameterListRight.toString() << 392;
        QTest::newRow("超级编辑框4") << getTagExamplesText()
                                     << int(2531 + 2 * kExampleForumHost.size());
    }

    void gbkSize()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);

        const QByteArray gbk = testing::gbkBytes(text);
        QCOMPARE(gbk.size(), bytes);
        // Every character is in GBK: ASCII takes one byte, all else two,
        // none of GB18030's four-byte forms.
        qsizetype ascii = 0;
        for (const QChar ch : text)
            ascii += ch.unicode() < 0x80 ? 1 : 0;
        QCOMPARE(gbk.size(), ascii + 2 * (text.size() - ascii));
    }

    // How often each typographic character occurs. A dash or quote turned
    // into another one keeps the sizes but changes these counts.
    void specialCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("count");
        const QString left = kParameterListLeft.toString();
        const QString right = kParameterListRight.toString();
        const QString examples = getTagExamplesText();
        QTest::newRow("2: em dash") << left << QChar(u'—') << 36;
        QTest::newRow("2: en dash") << left << QChar(u'–') << 3;
        QTest::newRow("2: double prime") << left << QChar(u'″') << 4;
        QTest::newRow("2: fullwidth comma") << left << QChar(u'，') << 3;
        QTest::newRow("2: ideographic full stop") << left << QChar(u'。') << 1;
        QTest::newRow("3: double prime") << right << QChar(u'″') << 1;
        QTest::newRow("3: left single quote") << right << QChar(u'‘') << 1;
        QTest::newRow("3: right single quote") << right << QChar(u'’') << 3;
        QTest::newRow("3: ellipsis") << right << QChar(u'…') << 1;
        QTest::newRow("4: middle dot") << examples << QChar(u'·') << 1;
        QTest::newRow("4: fullwidth comma") << examples << QChar(u'，') << 27;
        QTest::newRow("4: fullwidth colon") << examples << QChar(u'：') << 26;
        QTest::newRow("4: fullwidth left paren") << examples << QChar(u'（') << 8;
        QTest::newRow("4: fullwidth right paren") << examples << QChar(u'）') << 8;
        QTest::newRow("4: backquote") << examples << QChar(u'`') << 4;
    }

    void specialCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QChar, character);
        QFETCH(int, count);

        QCOMPARE(text.count(character), count);
        if (character.unicode() >= 0x80)
            QCOMPARE(testing::gbkBytes(QStringView(&character, 1)).size(), 2);
    }

    // Lines whose exact start matters when the user copies them out.
    void examplesIndentation()
    {
        const QStringList lines = crlfLines(getTagExamplesText());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int number = int(i) + 1;
            int expected = 0;
            if (QList<int>{3, 8, 13, 19, 24, 29}.contains(number))
                expected = 3;
            else if (number == 35)
                expected = 2;
            qsizetype spaces = 0;
            while (spaces < lines[i].size() && lines[i][spaces] == u' ')
                ++spaces;
            QVERIFY2(spaces == expected, qPrintable(QStringLiteral("line %1").arg(number)));
        }
    }

    void examplesForumLinks()
    {
        const QStringList lines = crlfLines(getTagExamplesText());
        QCOMPARE(lines.at(23), forumThreadLine());
        QCOMPARE(lines.at(28), forumThreadLine());
        QCOMPARE(getTagExamplesText().count(kExampleForumHost), 2);
    }

    void examplesJoinQuotesTableNames()
    {
        const QString line34 = crlfLines(getTagExamplesText()).at(33);
        QVERIFY(line34.contains(u"from `phpcms_content` as A INNER JOIN `phpcms_content_count` as B ON"));
        QVERIFY(line34.endsWith(u"LIMIT 2,7\"}-->"));
    }

    void rightListKeepsTrailingSpace()
    {
        QCOMPARE(crlfLines(kParameterListRight.toString()).at(10),
                 QStringLiteral("缩略图loop 是info 的时候用{thumb($r[thumb],110,0)} "));
    }
};

QTEST_APPLESS_MAIN(ReferenceTextsTest)
#include "tst_referencetexts.moc"
