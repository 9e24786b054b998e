// The snippet tables of the pages "全局标签" and "内容标签", checked against
// the measures that template authors rely on: a slip of one character in
// any snippet changes its length in GBK bytes, its CR LF count or its
// fragment count, and fails here.

#include "globalcontenttags_decls.h"
#include "gbkbytes.h"

#include <QSet>
#include <QTest>

using namespace tessavel;
using namespace tessavel::testing;

namespace {

// One expected row per snippet button: fragments is the number of pieces its declaration holds,
// crlfPairs the number of CR LF pairs in the joined text, and gbkBytes the length of the joined
// text once it is encoded as GBK.
struct Measures
{
    QStringView name;
    QStringView caption;
    int fragments;
    int crlfPairs;
    int gbkBytes; // the whole snippet
};

// The rows are grouped by page but are not in button-number order; everySnippetButtonIsMeasured
// requires these names and the snippet buttons declared on both pages to be the same set, so
// adding or removing a snippet button needs a row here. For example, 超级按钮5 holds 3 fragments, its
// joined text has 6 CR LF pairs, and it comes to 174 GBK bytes.
constexpr Measures kMeasures[] = {
    // 全局标签
    {u"超级按钮1", u"网站名称", 1, 0, 90},
    {u"超级按钮2", u"关键字keywords", 1, 0, 50},
    {u"超级按钮5", u"资源路径", 3, 6, 174},
    {u"超级按钮6", u"搜索代码", 16, 15, 843},
    {u"超级按钮9", u"调查问卷", 1, 0, 116},
    {u"超级按钮10", u"评论调用", 5, 4, 134},
    {u"超级按钮3", u"网站地址", 1, 0, 18},
    {u"超级按钮4", u"描述description", 1, 0, 57},
    {u"超级按钮7", u"头尾调用", 2, 2, 62},
    {u"超级按钮8", u"热门标签", 1, 0, 133},
    {u"超级按钮11", u"专题调用", 8, 7, 300},
    {u"超级按钮13", u"网站公告", 5, 4, 178},
    {u"超级按钮18", u"设为首页", 1, 0, 119},
    {u"超级按钮27", u"导航代码", 18, 18, 583},
    {u"超级按钮28", u"焦点图", 5, 4, 265},
    {u"超级按钮15", u"文章列表", 5, 4, 161},
    {u"超级按钮33", u"热门文章", 5, 4, 177},
    {u"超级按钮19", u"加入收藏", 1, 0, 106},
    {u"超级按钮30", u"底部次导航", 5, 4, 180},
    {u"超级按钮31", u"推荐位", 5, 4, 155},
    {u"超级按钮32", u"图片列表", 12, 11, 377},
    {u"超级按钮29", u"友情链接", 15, 16, 687},
    // 内容标签
    {u"超级按钮53", u"文章标题", 1, 0, 8},
    {u"超级按钮52", u"发布日期", 1, 0, 12},
    {u"超级按钮43", u"点击量", 1, 0, 100},
    {u"超级按钮51", u"相关文章", 8, 6, 254},
    {u"超级按钮44", u"频道排行", 5, 4, 206},
    {u"超级按钮41", u"当前位置", 1, 0, 77},
    {u"超级按钮61", u"内容分页", 1, 0, 8},
    {u"超级按钮16", u"当前栏目", 1, 0, 41},
    {u"超级按钮47", u"文章内容", 1, 0, 10},
    {u"超级按钮46", u"文章来源", 1, 0, 11},
    {u"超级按钮45", u"上一篇", 1, 0, 67},
    {u"超级按钮17", u"下一篇", 1, 0, 59},
    {u"超级按钮50", u"文章投票", 1, 0, 141},
    {u"超级按钮42", u"本月排行", 5, 4, 277},
    {u"超级按钮49", u"文章评论", 9, 8, 437},
    {u"超级按钮62", u"加入收藏", 1, 0, 78},
    {u"超级按钮60", u"软件名称", 1, 0, 8},
    {u"超级按钮59", u"授权形式", 1, 0, 11},
    {u"超级按钮58", u"更新时间", 1, 0, 13},
    {u"超级按钮57", u"软件语言", 1, 0, 11},
    {u"超级按钮56", u"运行平台", 1, 0, 10},
    {u"超级按钮55", u"软件类别", 1, 0, 12},
    {u"超级按钮54", u"文件大小", 1, 0, 11},
    {u"超级按钮63", u"评价等级", 1, 0, 8},
    {u"超级按钮64", u"浏览次数", 2, 1, 210},
    {u"超级按钮65", u"软件简介", 1, 0, 10},
    {u"超级按钮66", u"下载地址", 6, 5, 89},
    {u"超级按钮67", u"下载排行", 5, 4, 168},
    {u"超级按钮68", u"相关下载", 5, 4, 212},
    {u"超级按钮69", u"推荐下载", 5, 4, 174},
};

} // namespace

class GlobalContentTagsData : public QObject
{
    Q_OBJECT

private slots:
    void snippetMeasures_data();
    void snippetMeasures();
    void everySnippetButtonIsMeasured();
    void groupTotals_data();
    void groupTotals();
    void lineBreaksOnlyEndFragments_data();
    void lineBreaksOnlyEndFragments();
    void trapFragmentsAreExact_data();
    void trapFragmentsAreExact();
};

// Each row is named after its button so that a failure names it; newRow takes a C string, which is
// why the name goes through UTF-8.
void GlobalContentTagsData::snippetMeasures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fragments");
    QTest::addColumn<int>("crlfPairs");
    QTest::addColumn<int>("gbkBytes");
    for (const Measures &row : kMeasures) {
        const QString button = row.name.toString();
        QTest::newRow(button.toUtf8().constData())
            << button << row.caption.toString() << row.fragments << row.crlfPairs << row.gbkBytes;
    }
}

// The button is looked up on either page, and its kind and caption are checked before the three
// measures.
void GlobalContentTagsData::snippetMeasures()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, fragments);
    QFETCH(int, crlfPairs);
    QFETCH(int, gbkBytes);

    const ControlDecl *decl = findDecl(button);
    QVERIFY(decl);
    QCOMPARE(decl->kind, ControlKind::TagButton);
    QCOMPARE(decl->text.toString(), caption);
    // The fragment count is taken on the declaration itself, while the line-break and byte counts
    // are taken on the fragments joined into one text.
    QCOMPARE(qsizetype(decl->click.snippet.size()), qsizetype(fragments));
    const QString text = joinedSnippet(decl->click.snippet);
    // Only whole CR LF pairs are counted here; a lone CR or LF is not, and
    // lineBreaksOnlyEndFragments rejects those separately.
    QCOMPARE(text.count(u"\r\n"), qsizetype(crlfPairs));
    // The call is qualified because the QFETCH variable named gbkBytes hides the function of the
    // same name.
    QCOMPARE(testing::gbkBytes(text).size(), qsizetype(gbkBytes));
}

// The two sets are compared both ways: a measured name that is not a declared snippet button
// fails, and so does a snippet button with no row. Duplicate names collapse inside each set.
void GlobalContentTagsData::everySnippetButtonIsMeasured()
{
    QSet<QString> measured;
    for (const Measures &row : kMeasures)
        measured.insert(row.name.toString());
    QSet<QString> declared;
    for (const TagPage &page : globalAndContentPages()) {
        for (const ControlDecl &decl : page.controls) {
            // Tag buttons with an empty snippet are link buttons; insertsText leaves them out, so
            // they need no row.
            if (insertsText(decl))
                declared.insert(decl.name.toString());
        }
    }
    QCOMPARE(declared, measured);
}

// Each row gives a frame, its title label and the label's text, and then three counts over the tag
// buttons inside the frame: the snippet buttons, the fragments they hold between them, and the
// link buttons.
void GlobalContentTagsData::groupTotals_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("titleLabel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("snippetButtons");
    QTest::addColumn<int>("fragments");
    QTest::addColumn<int>("linkButtons");

    QTest::newRow("分组框1") << u"分组框1"_qs << u"标签1"_qs << u"全局调用"_qs << 12 << 45 << 0;
    QTest::newRow("分组框2") << u"分组框2"_qs << u"标签2"_qs << u"首页调用"_qs << 10 << 72 << 2;
    QTest::newRow("分组框5") << u"分组框5"_qs << u"标签5"_qs << u"文章模型"_qs << 16 << 39 << 0;
    QTest::newRow("分组框6") << u"分组框6"_qs << u"标签6"_qs << u"下载模型"_qs << 14 << 32 << 0;
}

void GlobalContentTagsData::groupTotals()
{
    QFETCH(QString, frame);
    QFETCH(QString, titleLabel);
    QFETCH(QString, title);
    QFETCH(int, snippetButtons);
    QFETCH(int, fragments);
    QFETCH(int, linkButtons);

    const ControlDecl *frameDecl = findDecl(frame);
    QVERIFY(frameDecl);
    QCOMPARE(frameDecl->kind, ControlKind::GroupFrame);
    // The frame carries no text of its own; its title comes from a separate label whose parent is
    // the frame.
    QVERIFY(frameDecl->text.isEmpty());

    const ControlDecl *label = findDecl(titleLabel);
    QVERIFY(label);
    QCOMPARE(label->kind, ControlKind::Label);
    QCOMPARE(label->parent.toString(), frame);
    QCOMPARE(label->text.toString(), title);
    // Every title label stands at the same place on the top edge of its frame and is 48 by 16.
    QCOMPARE(label->geometry, QRect(16, 0, 48, 16));

    int buttonCount = 0;
    int fragmentCount = 0;
    int linkCount = 0;
    // Both pages are searched because a control is matched to the frame by its parent name. Only
    // the tag buttons in this frame are counted: empty snippets count as links, the rest as
    // snippet buttons. For example, 分组框2 holds 10 snippet buttons with 72 fragments between them,
    // plus 2 links.
    for (const TagPage &page : globalAndContentPages()) {
        for (const ControlDecl &decl : page.controls) {
            if (decl.parent != frame || decl.kind != ControlKind::TagButton)
                continue;
            if (decl.click.snippet.empty()) {
                ++linkCount;
            } else {
                ++buttonCount;
                fragmentCount += int(decl.click.snippet.size());
            }
        }
    }
    QCOMPARE(buttonCount, snippetButtons);
    QCOMPARE(fragmentCount, fragments);
    QCOMPARE(linkCount, linkButtons);
}

// page is an index into globalAndContentPages: 0 is the 全局标签 page and 1 is the 内容标签 page.
void GlobalContentTagsData::lineBreaksOnlyEndFragments_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("maxFragments");
    QTest::addColumn<int>("maxTrailingBreaks");

    // On the first page a snippet may hold up to 18 fragments, and a fragment may end in two
    // breaks (an empty line); on the second page the limits are 9 fragments and one break.
    QTest::newRow("全局标签") << 0 << 18 << 2;
    QTest::newRow("内容标签") << 1 << 9 << 1;
}

void GlobalContentTagsData::lineBreaksOnlyEndFragments()
{
    QFETCH(int, page);
    QFETCH(int, maxFragments);
    QFETCH(int, maxTrailingBreaks);

    for (const ControlDecl &decl : globalAndContentPages()[page].controls) {
        if (!insertsText(decl))
            continue;
        const QString name = decl.name.toString();
        QVERIFY2(qsizetype(decl.click.snippet.size()) <= maxFragments, qPrintable(name));
        for (QStringView fragment : decl.click.snippet) {
            // An empty fragment fails outright.
            QVERIFY2(!fragment.isEmpty(), qPrintable(name));
            int trailing = 0;
            // Whole CR LF pairs are stripped from the end only, so "</map>\r\n\r\n" counts 2. What
            // remains must contain no CR or LF at all, which means a break inside a fragment, or a
            // lone CR or LF at its end, fails.
            while (fragment.endsWith(u"\r\n")) {
                fragment.chop(2);
                ++trailing;
            }
            QVERIFY2(trailing <= maxTrailingBreaks, qPrintable(name));
            QVERIFY2(!fragment.contains(u'\r') && !fragment.contains(u'\n'), qPrintable(name));
        }
    }
}

// Each row compares one fragment, chosen by its index in the button's snippet, with its exact
// text: spacing, trailing blanks, doubled line breaks and fullwidth punctuation that the length
// measures alone would not pin to a place.
void GlobalContentTagsData::trapFragmentsAreExact_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("fragment");

    // No space between num="" and cache.
    QTest::newRow("推荐位 num cache") << u"超级按钮31"_qs << 0
        << u"{pc:content action=\"position\" posid=\"\" order=\"id\" num=\"\"cache=\"3600\"}\r\n"_qs;
    QTest::newRow("文章列表 num cache") << u"超级按钮15"_qs << 0
        << u"{pc:content action=\"lists\" catid=\"$r[catid]\" order=\"id\" num=\"\"cache=\"3600\"}\r\n"_qs;
    // Double spaces inside the opening tags.
    QTest::newRow("专题调用 special") << u"超级按钮11"_qs << 0
        << u"{pc:special  action=\"lists\" siteid=\"$siteid\" elite=\"1\" listorder=\"3\" num=\"2\"}\r\n"_qs;
    QTest::newRow("焦点图 two double spaces") << u"超级按钮28"_qs << 0
        << u"{pc:content  action=\"position\" posid=\"1\"  order=\"listorder DESC\" thumb=\"1\" num=\"5\"}\r\n"_qs;
    QTest::newRow("频道排行 content") << u"超级按钮44"_qs << 0
        << u"{pc:content  action=\"hits\" catid=\"$catid\" num=\"10\" order=\"views DESC\" cache=\"3600\"}\r\n"_qs;
    // Trailing blanks and missing line breaks.
    QTest::newRow("搜索代码 form end") << u"超级按钮6"_qs << 14 << u"</form>"_qs;
    // The last fragment of 超级按钮6 is three spaces with no line break; the GUI test's seam for the
    // search code then the site name depends on this as well.
    QTest::newRow("搜索代码 three spaces") << u"超级按钮6"_qs << 15 << u"   "_qs;
    QTest::newRow("底部次导航 bar and two spaces") << u"超级按钮30"_qs << 2
        << u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[catname]}</a> |  \r\n"_qs;
    QTest::newRow("设为首页 blank href") << u"超级按钮18"_qs << 0
        << u"<a href=\" \" onclick=\"this.style.behavior='url(#default#homepage)';this.setHomePage('{siteurl($siteid)}');\">设为首页</a>"_qs;
    QTest::newRow("资源路径 empty line") << u"超级按钮5"_qs << 2 << u"<img src=\"{IMG_PATH}image.jpg\" />\r\n\r\n"_qs;
    QTest::newRow("导航代码 empty line") << u"超级按钮27"_qs << 9 << u"</map>\r\n\r\n"_qs;
    QTest::newRow("导航代码 last") << u"超级按钮27"_qs << 17 << u"{/if}"_qs;
    QTest::newRow("友情链接 empty line") << u"超级按钮29"_qs << 9 << u"{/pc}\r\n\r\n"_qs;
    QTest::newRow("相关文章 pc end") << u"超级按钮51"_qs << 6 << u"{/pc}"_qs;
    QTest::newRow("相关文章 date after pc") << u"超级按钮51"_qs << 7 << u"{$inputtime}"_qs;
    QTest::newRow("文章评论 pc end") << u"超级按钮49"_qs << 7 << u"{/pc}\r\n"_qs;
    QTest::newRow("文章评论 last") << u"超级按钮49"_qs << 8 << u"{/if}"_qs;
    QTest::newRow("文章评论 nested quotes") << u"超级按钮49"_qs << 1
        << u"<iframe src=\"{APP_PATH}index.php?m=comment&c=index&a=init&commentid={id_encode(\"content_$catid\",$id,$siteid)}&iframe=1\" width=\"100%\" height=\"100%\" id=\"comment_iframe\" frameborder=\"0\" scrolling=\"no\"></iframe>\r\n"_qs;
    QTest::newRow("下载地址 last") << u"超级按钮66"_qs << 5 << u"{/loop}"_qs;
    // Fullwidth colons and commas, written as code points so that they
    // cannot pass for ASCII ones.
    QTest::newRow("上一篇 colon") << u"超级按钮45"_qs << 0
        << u"上一篇\uFF1A<a href=\"{$previous_page[url]}\">{$previous_page[title]}</a>"_qs;
    QTest::newRow("下一篇 colon") << u"超级按钮17"_qs << 0
        << u"下一篇\uFF1A<a href=\"{$next_page[url]}\">{$next_page[title]}</a>"_qs;
    QTest::newRow("浏览次数 counters") << u"超级按钮64"_qs << 0
        << u"今日\uFF1A<span id=\"todaydowns\"></span>\uFF0C本周\uFF1A<span id=\"weekdowns\"></span>\uFF0C本月\uFF1A<span id=\"monthdowns\"></span>\r\n"_qs;
    QTest::newRow("当前位置 location") << u"超级按钮41"_qs << 0
        << u"<a href=\"{siteurl($siteid)}\">首页</a><span> &gt; </span>{catpos($catid)} 正文"_qs;
    // The hit counter, alone and as the second part of the view counts.
    const QString hitCounter =
        u"<script language=\"JavaScript\" src=\"{APP_PATH}api.php?op=count&id={$id}&modelid={$modelid}\"></script>"_qs;
    QTest::newRow("点击量 script") << u"超级按钮43"_qs << 0 << hitCounter;
    QTest::newRow("浏览次数 script") << u"超级按钮64"_qs << 1 << hitCounter;
}

void GlobalContentTagsData::trapFragmentsAreExact()
{
    QFETCH(QString, button);
    QFETCH(int, index);
    QFETCH(QString, fragment);

    const ControlDecl *decl = findDecl(button);
    QVERIFY(decl);
    // The index is checked first so that a row pointing past the end fails cleanly instead of
    // indexing out of range.
    QVERIFY(index < qsizetype(decl->click.snippet.size()));
    QCOMPARE(decl->click.snippet[index].toString(), fragment);
}

// Only the declarations are read and no widget is built, so no QApplication is created.
QTEST_APPLESS_MAIN(GlobalContentTagsData)
#include "tst_globalcontenttags_data.moc"
