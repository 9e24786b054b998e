// Filter rules built from a tag name taken verbatim.

#include "awkwardtexts.h"
#include "filterrulebuilder.h"
#include "textjoin.h"

#include <QTest>

using namespace tessavel;
using namespace tessavel::collection;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

class FilterRuleBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    // The paired rule is <tag([^>]*)>(.*)</tag>[|]; the single rule drops the content group and
    // the closing tag. The br row shows a paired rule is built even for a tag that never closes.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("tagName");
        QTest::addColumn<QString>("pairedRule");
        QTest::addColumn<QString>("singleRule");

        QTest::newRow("p") << u"p"_s << u"<p([^>]*)>(.*)</p>[|]"_s << u"<p([^>]*)>[|]"_s;
        QTest::newRow("br") << u"br"_s << u"<br([^>]*)>(.*)</br>[|]"_s << u"<br([^>]*)>[|]"_s;
        // A null tag name is not a special case: it yields bare angle brackets and an empty
        // closing tag.
        QTest::newRow("empty") << QString() << u"<([^>]*)>(.*)</>[|]"_s << u"<([^>]*)>[|]"_s;
        // Leading and trailing spaces and capitals are neither trimmed nor folded.
        QTest::newRow("spaces and capitals kept")
            << u" DIV "_s << u"< DIV ([^>]*)>(.*)</ DIV >[|]"_s << u"< DIV ([^>]*)>[|]"_s;
    }

    void workedExamples()
    {
        QFETCH(QString, tagName);
        QFETCH(QString, pairedRule);
        QFETCH(QString, singleRule);
        QCOMPARE(pairedTagRule(tagName), pairedRule);
        QCOMPARE(singleTagRule(tagName), singleRule);
    }

    void tagNameGoesInVerbatim_data()
    {
        QTest::addColumn<QString>("tagName");
        for (const AwkwardText &input : awkwardTexts())
            QTest::newRow(input.name) << input.text;
    }

    // The expected rule is rebuilt by joining fixed pieces around the raw text, so any escaping,
    // trimming or normalising of awkward input shows up as a mismatch.
    void tagNameGoesInVerbatim()
    {
        QFETCH(QString, tagName);
        QCOMPARE(pairedTagRule(tagName), joinText({u"<", tagName, u"([^>]*)>(.*)</", tagName, u">[|]"}));
        QCOMPARE(singleTagRule(tagName), joinText({u"<", tagName, u"([^>]*)>[|]"}));
    }
};

QTEST_APPLESS_MAIN(FilterRuleBuilderTest)
#include "tst_filterrulebuilder.moc"
