// Long use of the editor path: many snippet insertions with "复制" in
// between must not leave memory or descriptors behind.

#include "memorymeasure.h"
#include "processresources.h"

#include "clipboard.h"
#include "outputeditor.h"
#include "pagedlistgenerator.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace tessavel;
using testing::openDescriptorCount;
using testing::residentKibibytes;

namespace {

constexpr int kInsertions = 10000;
constexpr int kCopyEvery = 100;
// The editor is emptied now and then, as a user does with "清空"; without
// it the text would grow for the whole run and hide a leak in its growth.
constexpr int kClearEvery = 1000;
// Fonts, glyph caches and the clipboard settle during the first rounds.
constexpr int kWarmUp = 2000;
constexpr qint64 kAllowedGrowthKib = 20 * 1024;

// Nine fragments with CR LFs, Chinese, a character outside GBK and a
// no-break space, so every conversion on the way to the clipboard works.
constexpr Fragment kMixedSnippet[] = {
    u"{pc:content action=\"position\" posid=\"\" order=\"id\" num=\"\"cache=\"3600\"}\r\n",
    u"{loop $data $r}\r\n",
    u"<li><a href=\"{$r[url]}\">{$r[title]}</a> 推荐😀\u00a0</li>\r\n\r\n",
    u"{/loop}\r\n",
    u"{/pc}",
    u"{$title}",
    u"\\{ <b>not markup</b>",
    u"\r\n",
    u"{date('Y-m-d',$r[inputtime])}",
};

} // namespace

class EditorSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void insertAndCopyStayFlat_data();
    void insertAndCopyStayFlat();
};

void EditorSoakTest::insertAndCopyStayFlat_data()
{
    // Both ways a snippet reaches the editor: a tag button's constant table
    // and a generator's composed list.
    QTest::addColumn<bool>("generated");
    QTest::newRow("constant snippet") << false;
    QTest::newRow("generated snippet") << true;
}

void EditorSoakTest::insertAndCopyStayFlat()
{
    QFETCH(bool, generated);
    const QStringList pagedList = catalogue::generatePagedList(u"20", u"二十 \"5\"");

    OutputEditor editor;
    editor.resize(408, 182);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    SystemClipboard clipboard;

    qint64 rssAfterWarmUp = -1;
    qsizetype fdsAfterWarmUp = -1;
    for (int i = 1; i <= kInsertions; ++i) {
        if (generated)
            editor.insertSnippet(pagedList);
        else
            editor.insertSnippet(Snippet(kMixedSnippet));
        if (i % kCopyEvery == 0) {
            clipboard.putText(editor.crlfText());
            QCoreApplication::processEvents();
        }
        if (i % kClearEvery == 0) {
            editor.clearAll();
            QCoreApplication::processEvents();
        }
        if (i == kWarmUp) {
            rssAfterWarmUp = residentKibibytes();
            fdsAfterWarmUp = openDescriptorCount();
        }
    }
    const qint64 rssAtEnd = residentKibibytes();
    const qsizetype fdsAtEnd = openDescriptorCount();

    qInfo("after warm-up: VmRSS %lld KiB, %lld descriptors; at the end: %lld KiB, %lld",
          rssAfterWarmUp, qlonglong(fdsAfterWarmUp), rssAtEnd, qlonglong(fdsAtEnd));
    QVERIFY2(rssAfterWarmUp > 0 && rssAtEnd > 0, "VmRSS not readable");
    QVERIFY2(!testing::kResidentMemoryIsMeaningful || rssAtEnd - rssAfterWarmUp < kAllowedGrowthKib,
             qPrintable(QStringLiteral("RSS grew from %1 KiB to %2 KiB")
                            .arg(rssAfterWarmUp)
                            .arg(rssAtEnd)));
    // Qt may close a helper descriptor of its own along the way; none may
    // be gained.
    QVERIFY2(fdsAtEnd <= fdsAfterWarmUp, "open descriptors grew");
    // The last copy came just before the last clear: one round's snippets,
    // whole and in order, after all that went before.
    QString oneSnippet;
    if (generated)
        oneSnippet = pagedList.join(QString());
    else
        for (Fragment fragment : kMixedSnippet)
            oneSnippet += fragment;
    QCOMPARE(QApplication::clipboard()->text(), oneSnippet.repeated(kClearEvery));
}

QTEST_MAIN(EditorSoakTest)
#include "tst_editorsoak.moc"
