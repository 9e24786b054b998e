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

// Title of the page as the window shows it; every test opens or shows the page by this text before
// it touches any of the page's controls.
constexpr QStringView kCollectionPage = u"采集参数";

// Types a tag name into a box as an input method commits it, clicks the
// box's button into an empty editor and returns what the editor holds.
QString buildRule(const WindowFixture &fixture, const QString &boxName, const QString &buttonName,
                  const QString &tagName)
{
    auto *box = fixture.find<QLineEdit>(boxName);
    // Emptied first so that the box ends up holding exactly tagName and nothing left over from
    // earlier typing.
    box->clear();
    commitText(box, tagName);
    // If the box altered or dropped the committed text, this marker string comes back instead of a
    // rule, so the caller's QCOMPARE fails and shows why rather than comparing a rule built from
    // other text.
    if (box->text() != tagName)
        return u"<the box did not take the text as typed>"_s;
    // Clearing the editor just before the click leaves only the new rule there; in rules() the
    // second call would otherwise find the paired rule still in front of the single one.
    fixture.window->clearAll();
    clickButton(fixture, buttonName);
    return fixture.editor()->crlfText();
}

} // namespace

class CollectionPage : public QObject
{
    Q_OBJECT

private slots:
    void controls()
    {
        const WindowFixture fixture;
        verifyDeclaredControls(fixture.openPage(kCollectionPage), collection::collectionControls());
    }

    // The three sorted names show the box 编辑框1 is a sibling of the frame 分组框12, not its child, yet
    // it is placed over that frame.
    void pairedTagBoxLiesOnTopOfTheBuilderFrame()
    {
        const WindowFixture fixture;
        showPage(fixture, kCollectionPage);
        const QWidget *page = fixture.page(kCollectionPage);
        QStringList children;
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            children.append(child->objectName());
        children.sort();
        QCOMPARE(children, (QStringList{u"分组框12"_s, u"分组框13"_s, u"编辑框1"_s}));

        auto *box = fixture.find<QLineEdit>(u"编辑框1"_s);
        const QWidget *frame = fixture.find(u"分组框12"_s);
        // box->pos() is in page coordinates because the box is a direct child of the page; mapping
        // it into the frame gives the box's offset inside the frame, (277, 32).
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
        // The caret lands between "list_" and ".html"; the prefix is all ASCII, so its size, 28,
        // is also the caret position in UTF-16 units.
        cursor.setPosition(int(before.size()));
        editor->setTextCursor(cursor);

        clickButton(fixture, u"超级按钮79"_s);
        QCOMPARE(editor->crlfText(), u"http://www.example.com/list_(*).html"_s);
        QCOMPARE(crlfTextBeforeCaret(editor), u"http://www.example.com/list_(*)"_s);
    }

    // One plain tag name plus every awkward text; each row goes through both builder buttons.
    void rules_data()
    {
        QTest::addColumn<QString>("tagName");
        QTest::newRow("p") << u"p"_s;
        for (const AwkwardText &input : awkwardTexts())
            QTest::newRow(input.name) << input.text;
    }

    // The expected rules come from the builder functions themselves, so this checks that the page
    // hands the box text to them unchanged and leaves the caret at the end of each rule.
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

    // Button 5 is clicked twice without clearing, so the second rule follows the caret left by the
    // first, on the same line and with only the trailing [|] between them.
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
