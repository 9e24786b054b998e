// The constant tag-button snippets of the collection parameters page.

#include "collectiontable.h"
#include "snippetchecks.h"

#include <QTest>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

class CollectionTable : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a button's object name, its exact snippet text and that text's length in GBK
    // bytes: (*) is three ASCII bytes, and [内容] is two brackets plus two Chinese characters at two
    // bytes each, giving 6.
    void tagButtonSnippets_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gbkBytes");

        // Wildcards go into an address or rule being typed: no line break.
        QTest::newRow("网址通配") << u"超级按钮79"_s << u"(*)"_s << 3;
        QTest::newRow("内容通配") << u"超级按钮78"_s << u"[内容]"_s << 6;
    }

    void tagButtonSnippets()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, gbkBytes);
        verifyTagButtonSnippet(collection::collectionControls(), button, 1, 0, gbkBytes);
        // The text is compared only once the measured snippet has passed, so a failing row reports
        // a single cause.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(joinedSnippet(findDecl(collection::collectionControls(), button)->click.snippet), text);
    }

    void everyTagButtonIsMeasured()
    {
        // The full list of tag buttons, in order, so a button added to the table without a row
        // above fails here.
        QCOMPARE(tagButtonNames(collection::collectionControls()), (QStringList{u"超级按钮79"_s, u"超级按钮78"_s}));
    }
};

QTEST_APPLESS_MAIN(CollectionTable)
#include "tst_collectiontable.moc"
