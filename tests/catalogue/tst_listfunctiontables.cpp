// The constant tag-button snippets of the list tags and function tags
// pages: their shape, measured against the counts the pages are known by.

#include "functiontags.h"
#include "listtags.h"
#include "snippetchecks.h"

#include <QTest>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

std::span<const ControlDecl> pageControls(const QString &page)
{
    return page == u"list" ? catalogue::listTagsControls() : catalogue::functionTagsControls();
}

} // namespace

class ListFunctionTables : public QObject
{
    Q_OBJECT

private slots:
    void tagButtonSnippets_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("fragments");
        QTest::addColumn<int>("lineBreaks");
        QTest::addColumn<int>("gbkBytes");

        QTest::newRow("当前栏目") << u"list"_s << u"超级按钮14"_s << 1 << 0 << 10;
        QTest::newRow("列表分页") << u"list"_s << u"超级按钮25"_s << 1 << 0 << 8;
        QTest::newRow("软件大小") << u"list"_s << u"超级按钮36"_s << 1 << 0 << 14;
        QTest::newRow("评价等级") << u"list"_s << u"超级按钮35"_s << 1 << 0 << 11;
        QTest::newRow("更新时间") << u"list"_s << u"超级按钮34"_s << 1 << 0 << 29;
        // Two breaks after fragments 1 and 2, none at the end.
        QTest::newRow("自定义字段") << u"function"_s << u"超级按钮23"_s << 3 << 2 << 85;
        // Six breaks, none after "{/pc}".
        QTest::newRow("循环递增") << u"function"_s << u"超级按钮24"_s << 7 << 6 << 150;
    }

    void tagButtonSnippets()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(int, fragments);
        QFETCH(int, lineBreaks);
        QFETCH(int, gbkBytes);
        verifyTagButtonSnippet(pageControls(page), button, fragments, lineBreaks, gbkBytes);
        if (QTest::currentTestFailed())
            return;
        // No snippet of these pages ends in a line break.
        QVERIFY(!joinedSnippet(findDecl(pageControls(page), button)->click.snippet).endsWith(u'\n'));
    }

    void everyTagButtonIsMeasured()
    {
        QCOMPARE(tagButtonNames(catalogue::listTagsControls()),
                 (QStringList{u"超级按钮14"_s, u"超级按钮25"_s, u"超级按钮36"_s, u"超级按钮35"_s, u"超级按钮34"_s}));
        QCOMPARE(tagButtonNames(catalogue::functionTagsControls()),
                 (QStringList{u"超级按钮23"_s, u"超级按钮24"_s}));
    }

    // Spot checks of the texts whose characters are easy to get wrong.
    void trickyTexts()
    {
        const Snippet customField = findDecl(catalogue::functionTagsControls(), u"超级按钮23")->click.snippet;
        QCOMPARE(customField[0].toString(), u"v9调用自定义字段\uFF5Bpc ... moreinfo=1}\r\n"_s);
        const Snippet countingLoop = findDecl(catalogue::functionTagsControls(), u"超级按钮24")->click.snippet;
        QCOMPARE(countingLoop[1].toString(), u"{pc:content action=\"lists\" catid=\"\" num=\"\"}\r\n"_s);
        QCOMPARE(countingLoop[4].toString(), u" <?php ++$i; ?>\r\n"_s);
        const Snippet updateDate = findDecl(catalogue::listTagsControls(), u"超级按钮34")->click.snippet;
        QCOMPARE(updateDate[0].toString(), u"{date('Y-m-d',$r[inputtime])}"_s);
    }
};

QTEST_APPLESS_MAIN(ListFunctionTables)
#include "tst_listfunctiontables.moc"
