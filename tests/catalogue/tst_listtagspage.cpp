// The list tags page in a full main window: its controls, its tag buttons
// and the two paged-list generators driven through their boxes.

#include "awkwardtexts.h"
#include "listtags.h"
#include "pagechecks.h"
#include "pagedlistgenerator.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

// Page name passed to openPage and showPage to bring the list tags page forward.
constexpr QStringView kListTagsPage = u"列表标签";

// What a generator writes for 20 entries per page in groups of 5: its seven fragments joined, each
// line ending in \r\n except the last, "{/pc}".
const QString kWorkedExampleCode =
    u"{pc:content action=\"lists\" catid=\"$catid\" num=\"20\" order=\"id DESC\" page=\"$page\"}\r\n"
    u"{loop $data $r}\r\n"
    u"<a href=\"{$r[url]}\" target=\"_blank\"{title_style($r[style])}>{$r[title]}</a> <span>{date('Y-m-d H:i:s',$r[inputtime])}</span>\r\n"
    u"{if $n%5 ==0}<li class=\"bk20 hr\"></li>{/if}\r\n"
    u"{/loop}\r\n"
    u"{$pages}\r\n"
    u"{/pc}"_s;

QString pagedListCode(const QString &entriesPerPage, const QString &groupSize)
{
    // Joining the fragments with nothing between them gives the exact text the editor is expected
    // to hold after one click.
    return catalogue::generatePagedList(entriesPerPage, groupSize).join(QString());
}

// Short ASCII goes in key by key; anything else as an input method commits
// it (QTest::keyClicks passes only Latin-1).
void typeInto(QLineEdit *box, const QString &text)
{
    // Clearing first makes the box hold only this text; keyClicks and commitText would otherwise
    // add to what the box already had, as in the "30" retype after "20".
    box->clear();
    // "20" goes in key by key, while any text of 100 or more characters, or with one character at
    // or above 0x7F such as "二", is committed whole.
    const bool plainKeys = text.size() < 100
        && std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() < 0x7F; });
    if (plainKeys)
        QTest::keyClicks(box, text);
    else
        commitText(box, text);
}

// Types the two texts into a generator's boxes, clicks it into an empty
// editor and returns what the editor then holds.
QString generate(const WindowFixture &fixture, const catalogue::PagedListControls &generator,
                 const QString &entriesPerPage, const QString &groupSize)
{
    auto *entriesBox = fixture.find<QLineEdit>(generator.entriesPerPageBox.formName().toString());
    auto *groupBox = fixture.find<QLineEdit>(generator.groupSizeBox.formName().toString());
    typeInto(entriesBox, entriesPerPage);
    typeInto(groupBox, groupSize);
    // A box that holds anything other than the typed text yields a string no generator writes,
    // since generated code starts with "{pc:content". The following QCOMPARE then fails and shows
    // that string.
    if (entriesBox->text() != entriesPerPage || groupBox->text() != groupSize)
        return u"<the boxes did not take the text as typed>"_s;
    // The editor is emptied before each click, so the returned text is this generator's output
    // alone and not the previous generator's output as well.
    fixture.window->clearAll();
    clickButton(fixture, generator.button.formName().toString());
    return fixture.editor()->crlfText();
}

} // namespace

class ListTagsPage : public QObject
{
    Q_OBJECT

private slots:
    void controls()
    {
        const WindowFixture fixture;
        verifyDeclaredControls(fixture.openPage(kListTagsPage), catalogue::listTagsControls());
    }

    void tagButtonsInsertTheirSnippets()
    {
        const WindowFixture fixture;
        showPage(fixture, kListTagsPage);
        verifyEveryTagButton(fixture, catalogue::listTagsControls());
    }

    // One fixed row, then one per awkward text, with otherText of it going into the second box.
    void generatorsWriteTheSameCode_data()
    {
        QTest::addColumn<QString>("entriesPerPage");
        QTest::addColumn<QString>("groupSize");

        QTest::newRow("worked example") << u"20"_s << u"5"_s;
        for (const AwkwardText &input : awkwardTexts())
            QTest::newRow(input.name) << input.text << otherText(input.text);
    }

    void generatorsWriteTheSameCode()
    {
        QFETCH(QString, entriesPerPage);
        QFETCH(QString, groupSize);
        const WindowFixture fixture;
        showPage(fixture, kListTagsPage);
        const auto generators = catalogue::pagedListControls();
        // Both generators are driven with the same two texts: the first must match
        // generatePagedList and the second must write the same code. The caret must end just after
        // the inserted text.
        QCOMPARE(generators.size(), std::size_t(2));

        const QString articles = generate(fixture, generators[0], entriesPerPage, groupSize);
        const QString downloads = generate(fixture, generators[1], entriesPerPage, groupSize);
        QCOMPARE(articles, pagedListCode(entriesPerPage, groupSize));
        QCOMPARE(downloads, articles);
        QCOMPARE(crlfTextBeforeCaret(fixture.editor()), downloads);
    }

    void eachClickAddsAnotherSnippetAtTheCaret()
    {
        const WindowFixture fixture;
        showPage(fixture, kListTagsPage);
        auto *entries = fixture.find<QLineEdit>(u"编辑框3"_s);
        auto *groupSize = fixture.find<QLineEdit>(u"编辑框4"_s);
        // A new fixture's boxes start empty, so plain keyClicks suffice here.
        QTest::keyClicks(entries, u"20"_s);
        QTest::keyClicks(groupSize, u"5"_s);
        clickButton(fixture, u"按钮3"_s);
        QCOMPARE(fixture.editor()->crlfText(), kWorkedExampleCode);

        // What is already written stays as it was when a box changes.
        typeInto(entries, u"30"_s);
        // Editing a box only changes the box; nothing is written until the button is clicked
        // again.
        QCOMPARE(fixture.editor()->crlfText(), kWorkedExampleCode);

        // No clearAll this time, so the second output lands at the caret, right after the first.
        clickButton(fixture, u"按钮3"_s);
        const QString both = joinText({kWorkedExampleCode, pagedListCode(u"30"_s, u"5"_s)});
        QCOMPARE(fixture.editor()->crlfText(), both);
        QCOMPARE(crlfTextBeforeCaret(fixture.editor()), both);
        QCOMPARE(entries->text(), u"30"_s);
    }

    void generatorReplacesTheSelection()
    {
        const WindowFixture fixture;
        showPage(fixture, kListTagsPage);
        // The second generator's boxes and button, checked for replacing a selected range instead
        // of inserting at the caret.
        QTest::keyClicks(fixture.find<QLineEdit>(u"编辑框5"_s), u"20"_s);
        QTest::keyClicks(fixture.find<QLineEdit>(u"编辑框6"_s), u"5"_s);
        verifyReplacesSelection(fixture, u"按钮4"_s, kWorkedExampleCode);
    }

    void tagButtonReplacesTheSelection()
    {
        const WindowFixture fixture;
        showPage(fixture, kListTagsPage);
        // Same text the update-date tag button carries in the tables test.
        verifyReplacesSelection(fixture, u"超级按钮34"_s, u"{date('Y-m-d',$r[inputtime])}"_s);
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(ListTagsPage)
#include "tst_listtagspage.moc"
