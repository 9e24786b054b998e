// insertAtCaret and snippet insertion into the output editor.

#include "outputeditor.h"
#include "snippetchecks.h"

#include <QLineEdit>
#include <QTest>
#include <QTextCursor>

using namespace tessavel;

namespace {

// One template snippet as its fragments, each but the last ending in CRLF. It is inserted twice in
// a row below, and once before an undo.
constexpr Fragment kRecommendSlot[] = {
    u"{pc:content action=\"position\" posid=\"\" order=\"id\" num=\"\"cache=\"3600\"}\r\n",
    u"{loop $data $r}\r\n",
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    u"{/loop}\r\n",
    u"{/pc}",
};

} // namespace

class OutputEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void insertAtCaret_data();
    void insertAtCaret();
    void snippetsFollowEachOther();
    void markupIsLiteral();
    void moreThanOneMegabyte();
    void focusStaysOnTheButton();
    void clearTakesEverything();
    void snippetIsOneUndoStep();
    void inactiveSelectionKeptButNotPainted();
};

// Each row puts the anchor at selectionStart and the caret at selectionEnd, so a row whose start
// is above its end is a selection made backwards. after and caret are the expected crlfText and
// caret position.
void OutputEditorTest::insertAtCaret_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");

    QTest::newRow("empty editor") << QString() << 0 << 0 << QStringLiteral("{$title}")
                                  << QStringLiteral("{$title}") << 8;
    QTest::newRow("middle of text") << QStringLiteral("abcdef") << 3 << 3 << QStringLiteral("XY")
                                    << QStringLiteral("abcXYdef") << 5;
    // Selecting 1 to 4 removes bcd; Z lands at 1 and the caret ends at 2.
    QTest::newRow("replaces selection") << QStringLiteral("abcdef") << 1 << 4 << QStringLiteral("Z")
                                        << QStringLiteral("aZef") << 2;
    QTest::newRow("backwards selection") << QStringLiteral("abcdef") << 4 << 1 << QStringLiteral("Z")
                                         << QStringLiteral("aZef") << 2;
    // Each CRLF counts as one caret position: inserting two breaks after the a at 1 leaves the
    // caret at 1 + 2 = 3.
    QTest::newRow("crlf is one break") << QStringLiteral("ab") << 1 << 1 << QStringLiteral("\r\n\r\n")
                                       << QStringLiteral("a\r\n\r\nb") << 3;
    // Positions count UTF-16 units, so two Chinese characters plus the emoji's surrogate pair give
    // caret 4.
    QTest::newRow("chinese and outside GBK") << QString() << 0 << 0 << QStringLiteral("首页😀")
                                             << QStringLiteral("首页😀") << 4;
}

void OutputEditorTest::insertAtCaret()
{
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(int, caret);

    OutputEditor editor;
    editor.setPlainText(before);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(selectionStart);
    cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);

    editor.insertAtCaret(inserted);

    // crlfText is compared, so breaks must come back as the CRLF they were inserted as.
    QCOMPARE(editor.crlfText(), after);
    QCOMPARE(editor.textCursor().position(), caret);
    QVERIFY(!editor.textCursor().hasSelection());
}

void OutputEditorTest::snippetsFollowEachOther()
{
    OutputEditor editor;
    // The second insert starts where the first left the caret, right after {/pc}, with no break
    // added between them.
    editor.insertSnippet(kRecommendSlot);
    editor.insertSnippet(kRecommendSlot);
    const QString one = testing::joinedSnippet(kRecommendSlot);
    QCOMPARE(editor.crlfText(), one + one); // "{/pc}{pc:content ..." on one line
    QVERIFY(editor.crlfText().contains(QStringLiteral("{/pc}{pc:content")));

    // A selection is replaced by the whole snippet; the caret ends after it.
    editor.setPlainText(QStringLiteral("<<SELECTED>>"));
    QTextCursor cursor = editor.textCursor();
    // Positions 2 to 10 cover SELECTED. The caret ends at 2, plus a, plus one break, plus b, which
    // is 5.
    cursor.setPosition(2);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.insertSnippet(QStringList{QStringLiteral("a\r\n"), QStringLiteral("b")});
    QCOMPARE(editor.crlfText(), QStringLiteral("<<a\r\nb>>"));
    QCOMPARE(editor.textCursor().position(), 5);
}

void OutputEditorTest::markupIsLiteral()
{
    OutputEditor editor;
    // RTF, HTML tags, entities and comments must not be interpreted: the text comes back unchanged
    // and, having no break, stays one block.
    const QString looksLikeMarkup = QStringLiteral("{\\rtf1\\ansi <b>bold</b> &lt; <!-- x --> \\par}");
    editor.insertAtCaret(looksLikeMarkup);
    QCOMPARE(editor.crlfText(), looksLikeMarkup);
    QCOMPARE(editor.document()->blockCount(), 1);
}

void OutputEditorTest::moreThanOneMegabyte()
{
    OutputEditor editor;
    QString line = QStringLiteral("{pc:content action=\"lists\" 栏目=\"$catid\"}\r\n");
    QString big;
    // Grows past 1100 KiB of UTF-16 units, whole lines at a time. The size check below then shows
    // that each CRLF is kept as two characters.
    while (big.size() < 1100 * 1024)
        big += line;
    editor.insertAtCaret(big);
    // Lands after the large text, which proves the caret was left at its end.
    editor.insertAtCaret(u"{/pc}");
    QCOMPARE(editor.crlfText().size(), big.size() + 5);
    QCOMPARE(editor.crlfText(), big + QStringLiteral("{/pc}"));
}

void OutputEditorTest::focusStaysOnTheButton()
{
    QWidget window;
    auto *editor = new OutputEditor(&window);
    auto *other = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    // The editor keeps its caret at 1 while another widget holds the focus.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    // insertAtCaret must not pull the focus to the editor, and it still uses the caret set before
    // the focus left.
    editor->insertAtCaret(u"X");

    QVERIFY(other->hasFocus());
    QCOMPARE(editor->crlfText(), QStringLiteral("aXbc"));
}

void OutputEditorTest::clearTakesEverything()
{
    OutputEditor editor;
    editor.setPlainText(QStringLiteral("line 1\nline 2"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(2);
    // A partial selection must not limit clearAll: all the text goes and the caret returns to 0.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.clearAll();
    QCOMPARE(editor.crlfText(), QString());
    QCOMPARE(editor.textCursor().position(), 0);
}

void OutputEditorTest::snippetIsOneUndoStep()
{
    OutputEditor editor;
    editor.insertAtCaret(u"before ");
    // The snippet's several fragments make one undo step, so a single undo leaves only the earlier
    // insert.
    editor.insertSnippet(kRecommendSlot);
    editor.undo();
    QCOMPARE(editor.crlfText(), QStringLiteral("before "));
}

void OutputEditorTest::inactiveSelectionKeptButNotPainted()
{
    OutputEditor editor;
    const QPalette palette = editor.palette();
    // An inactive highlight equal to the base hides the selection while the editor lacks focus,
    // though the selection itself is kept.
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
             palette.color(QPalette::Inactive, QPalette::Base));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    // While focused, the selection must show against the white base.
    QVERIFY(palette.color(QPalette::Active, QPalette::Highlight)
            != palette.color(QPalette::Active, QPalette::Base));
    // No sideways scrolling: lines wrap at the widget width, Tab moves the focus instead of
    // inserting a tab, and the editor stays editable.
    QCOMPARE(editor.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(editor.tabChangesFocus());
    QVERIFY(!editor.isReadOnly());
}

QTEST_MAIN(OutputEditorTest)
#include "tst_outputeditor.moc"
