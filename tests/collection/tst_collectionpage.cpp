// The collection parameters page in a full main window: its controls, the
// wildcard buttons and the filter-rule builders driven through their boxes.

#include "awkwardtexts.h"
#include "collectiontable.h"
#include "filterrulebuilder.h"
#include "pagechecks.h"

#include <QLineEdit>
#include <QTest>
#include <QTextCursor>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kCollectionPage = 3;

// Types a tag name into a box as an input method commits it, clicks the
// box's button into an empty editor and returns what the editor holds.
QString buildRule(const WindowFixture &fixture, const QString &boxName, const QString &buttonName,
                  const QString &tagName)
{
    auto *box = fixture.find<QLineEdit>(boxName);
    box->clear();
    commitText(box, tagName);
    if (box->text() != tagName)
        return u"<the box did not take the text as typed>"_s;
    fixture.window->clearAll();
    clickButton(fixture, buttonName);
    return fixture.editor()->crlfText();
}

} // namespace

class CollectionPage : public QObject
{
    Q_OBJECT

private slots:
    void controls_data()
    {
        addControlColumns();
        const QString builder = u"分组框12"_s;
        const QString notes = u"分组框13"_s;
        QTest::newRow("分组框12") << builder << QString() << QString() << QRect(3, 24, 741, 80);
        QTest::newRow("分组框13") << notes << QString() << QString() << QRect(3, 104, 741, 135);
        QTest::newRow("编辑框1") << u"编辑框1"_s << QString() << QString() << QRect(280, 56, 80, 24);
        QTest::newRow("标签27") << u"标签27"_s << builder << u"采集参数"_s << QRect(16, 0, 48, 16);
        QTest::newRow("超级按钮79") << u"超级按钮79"_s << builder << u"网址通配"_s << QRect(34, 32, 53, 24);
        QTest::newRow("超级按钮78") << u"超级按钮78"_s << builder << u"内容通配"_s << QRect(100, 32, 68, 24);
        QTest::newRow("标签32") << u"标签32"_s << builder << u"过滤成对标签："_s << QRect(195, 32, 82, 24);
        QTest::newRow("按钮5") << u"按钮5"_s << builder << u"生成代码"_s << QRect(373, 31, 64, 24);
        QTest::newRow("标签33") << u"标签33"_s << builder << u"过滤单独标签："_s << QRect(461, 31, 78, 24);
        QTest::newRow("编辑框2") << u"编辑框2"_s << builder << QString() << QRect(552, 31, 80, 24);
        QTest::newRow("按钮6") << u"按钮6"_s << builder << u"生成代码"_s << QRect(648, 30, 64, 24);
        QTest::newRow("标签28") << u"标签28"_s << notes << u"规则说明"_s << QRect(16, 0, 48, 16);
        QTest::newRow("标签29") << u"标签29"_s << notes
            << u"1.网址通配：http://www.example.com/teachclass/list_(*).html,页码使用(*)做为通配符；"_s
            << QRect(35, 23, 632, 16);
        QTest::newRow("标签30") << u"标签30"_s << notes
            << u"2.匹配规则请设置开始和结束符，具体内容使用“[内容]”做为通配符 ；"_s << QRect(35, 44, 640, 24);
        QTest::newRow("标签31") << u"标签31"_s << notes
            << u"3.过滤选项格式为“要过滤的内容[|]替换值”，要过滤的内容支持正则表达式，每行一条；"_s
            << QRect(35, 74, 557, 16);
        QTest::newRow("标签34") << u"标签34"_s << notes
            << u"4.成对标签如：<p></p>,在过滤标签中填入“p”，不带引号；单独标签如：<br />，在过滤标签中填入“br”，不带引号。"_s
            << QRect(35, 98, 650, 16);
    }

    void controls()
    {
        verifyControlRow(kCollectionPage);
    }

    void pairedTagBoxLiesOnTopOfTheBuilderFrame()
    {
        const WindowFixture fixture;
        showPage(fixture, kCollectionPage);
        const QWidget *page = fixture.window->tabs()->page(kCollectionPage);
        QStringList children;
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            children.append(child->objectName());
        children.sort();
        QCOMPARE(children, (QStringList{u"分组框12"_s, u"分组框13"_s, u"编辑框1"_s}));

        auto *box = fixture.find<QLineEdit>(u"编辑框1"_s);
        const QWidget *frame = fixture.find(u"分组框12"_s);
        QCOMPARE(frame->mapFrom(page, box->pos()), QPoint(277, 32));
        // Drawn over the frame and hit by a click on its place.
        QCOMPARE(page->childAt(box->geometry().center()), box);
    }

    void wildcardButtonsInsertTheirSnippets()
    {
        const WindowFixture fixture;
        showPage(fixture, kCollectionPage);
        verifyEveryTagButton(fixture, collection::collectionControls());
    }

    void wildcardGoesInAtTheCaretWithoutLineBreak()
    {
        const WindowFixture fixture;
        showPage(fixture, kCollectionPage);
        OutputEditor *editor = fixture.editor();
        const QString before = u"http://www.example.com/list_"_s;
        editor->insertAtCaret(joinText({before, u".html"}));
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(int(before.size()));
        editor->setTextCursor(cursor);

        clickButton(fixture, u"超级按钮79"_s);
        QCOMPARE(editor->crlfText(), u"http://www.example.com/list_(*).html"_s);
        QCOMPARE(crlfTextBeforeCaret(editor), u"http://www.example.com/list_(*)"_s);
    }

    void rules_data()
    {
        QTest::addColumn<QString>("tagName");
        QTest::newRow("p") << u"p"_s;
        for (const AwkwardText &input : awkwardTexts())
            QTest::newRow(input.name) << input.text;
    }

    void rules()
    {
        QFETCH(QString, tagName);
        const QString pairedRule = collection::pairedTagRule(tagName);
        const QString singleRule = collection::singleTagRule(tagName);
        const WindowFixture fixture;
        showPage(fixture, kCollectionPage);
        QCOMPARE(buildRule(fixture, u"编辑框1"_s, u"按钮5"_s, tagName), pairedRule);
        QCOMPARE(crlfTextBeforeCaret(fixture.editor()), pairedRule);
        QCOMPARE(buildRule(fixture, u"编辑框2"_s, u"按钮6"_s, tagName), singleRule);
        QCOMPARE(crlfTextBeforeCaret(fixture.editor()), singleRule);
    }

    void twoRulesFollowEachOtherOnOneLine()
    {
        const WindowFixture fixture;
        showPage(fixture, kCollectionPage);
        QTest::keyClicks(fixture.find<QLineEdit>(u"编辑框1"_s), u"p"_s);
        clickButton(fixture, u"按钮5"_s);
        clickButton(fixture, u"按钮5"_s);
        QCOMPARE(fixture.editor()->crlfText(), u"<p([^>]*)>(.*)</p>[|]<p([^>]*)>(.*)</p>[|]"_s);
    }

    void ruleReplacesTheSelection()
    {
        const WindowFixture fixture;
        showPage(fixture, kCollectionPage);
        QTest::keyClicks(fixture.find<QLineEdit>(u"编辑框2"_s), u"br"_s);
        verifyReplacesSelection(fixture, u"按钮6"_s, u"<br([^>]*)>[|]"_s);
    }
};

QTEST_MAIN(CollectionPage)
#include "tst_collectionpage.moc"
