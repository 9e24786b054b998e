// The paged list generator: seven fragments around two texts taken
// verbatim.

#include "awkwardtexts.h"
#include "pagedlistgenerator.h"
#include "gbkbytes.h"
#include "textjoin.h"

#include <QTest>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

// The five fragments that never change, by their place in the snippet.
const QString kUnchanged[] = {
    {},
    u"{loop $data $r}\r\n"_s,
    u"<a href=\"{$r[url]}\" target=\"_blank\"{title_style($r[style])}>{$r[title]}</a> <span>{date('Y-m-d H:i:s',$r[inputtime])}</span>\r\n"_s,
    {},
    u"{/loop}\r\n"_s,
    u"{$pages}\r\n"_s,
    u"{/pc}"_s,
};

// The typed text is spliced between the two fixed halves of fragment 0, so any input, quotes and
// braces included, is expected back unchanged.
QString listTagWith(QStringView entriesPerPage)
{
    return joinText({u"{pc:content action=\"lists\" catid=\"$catid\" num=\"", entriesPerPage,
                     u"\" order=\"id DESC\" page=\"$page\"}\r\n"});
}

QString separatorWith(QStringView groupSize)
{
    // The group size sits right after "%", with one space before "==0".
    return joinText({u"{if $n%", groupSize, u" ==0}<li class=\"bk20 hr\"></li>{/if}\r\n"});
}

void verifyFixedFragments(const QStringList &fragments)
{
    // A failing QCOMPARE returns from this helper only, before the loop could index past a short
    // list.
    QCOMPARE(fragments.size(), 7);
    // Fragments 0 and 3 hold the typed texts, so each test checks them itself; their empty entries
    // in kUnchanged keep the indices aligned.
    for (int i : {1, 2, 4, 5, 6})
        QCOMPARE(fragments[i], kUnchanged[i]);
}

} // namespace

class PagedListGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        const QStringList fragments = catalogue::generatePagedList(u"20", u"5");
        verifyFixedFragments(fragments);
        QCOMPARE(fragments[0], u"{pc:content action=\"lists\" catid=\"$catid\" num=\"20\" order=\"id DESC\" page=\"$page\"}\r\n"_s);
        QCOMPARE(fragments[3], u"{if $n%5 ==0}<li class=\"bk20 hr\"></li>{/if}\r\n"_s);
        const QString whole = fragments.join(QString());
        // Fragments 0 to 5 each end in \r\n and "{/pc}" ends in none, which gives six.
        QCOMPARE(whole.count(u"\r\n"), 6);
        QVERIFY(whole.endsWith(u"{/pc}"));
        // Every character is ASCII, so the GBK byte count equals the character count.
        QCOMPARE(testing::gbkBytes(whole).size(), 294);
    }

    void emptyBoxesLeaveTheirPlacesEmpty()
    {
        // Default QStrings give num="" and "$n% ==0": the places stay, empty.
        const QStringList fragments = catalogue::generatePagedList({}, {});
        verifyFixedFragments(fragments);
        QCOMPARE(fragments[0], u"{pc:content action=\"lists\" catid=\"$catid\" num=\"\" order=\"id DESC\" page=\"$page\"}\r\n"_s);
        QCOMPARE(fragments[3], u"{if $n% ==0}<li class=\"bk20 hr\"></li>{/if}\r\n"_s);
    }

    void inputGoesInVerbatim_data()
    {
        QTest::addColumn<QString>("entriesPerPage");
        QTest::addColumn<QString>("groupSize");

        // Second box left empty while the first is filled.
        QTest::newRow("only the first box") << u"10"_s << QString();
        for (const AwkwardText &input : awkwardTexts())
            QTest::newRow(input.name) << input.text << otherText(input.text);
    }

    void inputGoesInVerbatim()
    {
        QFETCH(QString, entriesPerPage);
        QFETCH(QString, groupSize);
        const QStringList fragments = catalogue::generatePagedList(entriesPerPage, groupSize);
        verifyFixedFragments(fragments);
        QCOMPARE(fragments[0], listTagWith(entriesPerPage));
        QCOMPARE(fragments[3], separatorWith(groupSize));
    }

    void nonAsciiInputIsEncodedAsGbk()
    {
        const QString whole = catalogue::generatePagedList(u"二十", u"五").join(QString());
        // 294 bytes of the worked example, less "20" and "5", plus two
        // bytes per Chinese character.
        QCOMPARE(testing::gbkBytes(whole).size(), 294 - 3 + 3 * 2);
    }
};

// No widgets are used, so no application object is created.
QTEST_APPLESS_MAIN(PagedListGeneratorTest)
#include "tst_pagedlistgenerator.moc"
