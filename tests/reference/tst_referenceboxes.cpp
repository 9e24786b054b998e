// The reference text boxes of the "参数列表" and "GET标签示例" pages as the
// main window builds them.

#include "fonts.h"
#include "gettagexamples.h"
#include "linebreaks.h"
#include "parametertexts.h"
#include "tabcontrol.h"
#include "testsupport.h"
#include "textjoin.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace tessavel;
using namespace tessavel::reference;
using tessavel::testing::WindowFixture;

namespace {

const QString kParameterListPage = QStringLiteral("参数列表");
const QString kGetTagExamplesPage = QStringLiteral("GET标签示例");

// toRawText, unlike toPlainText, keeps the document's block separators and no-break spaces as
// stored, so the comparison sees the box's characters before they are turned into CR LF text.
QString boxCrLfText(const QPlainTextEdit *box)
{
    return rawDocumentTextToCrLf(box->document()->toRawText());
}

void addBoxColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
}

void addBoxRows()
{
    // The two parameter boxes sit side by side: the left one ends at x 5 + 366 = 371 and the right
    // one starts at 377, one pixel higher. Box 4 spans 5 to 744 on its own page.
    QTest::newRow("超级编辑框2") << QStringLiteral("超级编辑框2") << kParameterListPage
                                 << QRect(5, 28, 366, 208) << kParameterListLeft.toString();
    QTest::newRow("超级编辑框3") << QStringLiteral("超级编辑框3") << kParameterListPage
                                 << QRect(377, 27, 366, 208) << kParameterListRight.toString();
    QTest::newRow("超级编辑框4") << QStringLiteral("超级编辑框4") << kGetTagExamplesPage
                                 << QRect(5, 28, 739, 208) << getTagExamplesText();
}

const QStringList kBoxNames = {
    QStringLiteral("超级编辑框2"),
    QStringLiteral("超级编辑框3"),
    QStringLiteral("超级编辑框4"),
};

} // namespace

class ReferenceBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    // All four data functions add the same three rows, so each property is checked for every box.
    // A test fetches only the columns it needs.
    void placement_data() { addBoxColumns(); addBoxRows(); }

    void placement()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(QRect, geometry);

        WindowFixture fixture;

        fixture.openEveryPage();
        auto *box = fixture.find<QPlainTextEdit>(name);
        QVERIFY(box);
        // The box must be a direct child of its page, not just anywhere in the window. That is
        // also why geometry is in page coordinates.
        QCOMPARE(box->parentWidget(), fixture.page(page));
        QCOMPARE(box->geometry(), geometry);
    }

    // The text as created: every CR LF one line break, caret at the start,
    // nothing selected, and no undo step that would empty the box.
    void initialText_data() { addBoxColumns(); addBoxRows(); }

    void initialText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);

        WindowFixture fixture;

        fixture.openEveryPage();
        auto *box = fixture.find<QPlainTextEdit>(name);
        QCOMPARE(boxCrLfText(box), text);
        // One block per line. For example, the twelve-line parameter lists hold 11 CR LF pairs and
        // must give 12 blocks.
        QCOMPARE(box->blockCount(), text.count(QStringLiteral("\r\n")) + 1);
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(!box->textCursor().hasSelection());
        QVERIFY(!box->document()->isUndoAvailable());
    }

    void settings_data() { addBoxColumns(); addBoxRows(); }

    void settings()
    {
        QFETCH(QString, name);

        WindowFixture fixture;

        fixture.openEveryPage();
        auto *box = fixture.find<QPlainTextEdit>(name);
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(box->frameShadow(), QFrame::Sunken);
        // Either panel shape passes; only the sunken shadow is pinned.
        QVERIFY(box->frameShape() == QFrame::Panel || box->frameShape() == QFrame::StyledPanel);
        QVERIFY(box->tabChangesFocus());

        // The output editor's Song face at 9 points, with its CJK fallbacks.
        QCOMPARE(box->font().families(), fixture.editor()->font().families());
        // Together with the comparison above, this pins both the box and the output editor to the
        // same family list.
        QCOMPARE(box->font().families(), fonts::songFamilies());
        QCOMPARE(box->font().pointSizeF(), 9.0);
        QCOMPARE(box->font().weight(), QFont::Normal);

        // Without the focus a selection is painted as plain text.
        const QPalette palette = box->palette();
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
                 palette.color(QPalette::Inactive, QPalette::Base));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
                 palette.color(QPalette::Inactive, QPalette::Text));
    }

    // The user may type into a box, Return included; the change stays in
    // that box and reaches neither the output editor nor the other boxes.
    void typingChangesOnlyThatBox_data() { addBoxColumns(); addBoxRows(); }

    void typingChangesOnlyThatBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(QString, text);

        WindowFixture fixture;

        fixture.openEveryPage();
        // Key events below go straight to the box, but its page is made current as a user would
        // see it.
        fixture.selectPage(page);
        auto *box = fixture.find<QPlainTextEdit>(name);
        // The snapshot includes the typed-into box too; only the others are compared later.
        QMap<QString, QString> before;
        for (const QString &other : kBoxNames)
            before.insert(other, boxCrLfText(fixture.find<QPlainTextEdit>(other)));

        // No Qt::Key value exists for a Chinese character, so the key event carries it as text
        // alone.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("新"), Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Return);

        // The caret starts at 0, so "新" lands before the old text and Return splits that line. "新"
        // plus the text becomes "新\r\n" followed by the original text.
        QCOMPARE(boxCrLfText(box), joinText({u"新\r\n", text}));
        QVERIFY(fixture.editor()->toPlainText().isEmpty());
        for (const QString &other : kBoxNames) {
            if (other != name)
                QCOMPARE(boxCrLfText(fixture.find<QPlainTextEdit>(other)), before.value(other));
        }
    }

    // Tab leaves the box instead of typing a tab character.
    void tabMovesFocus()
    {
        WindowFixture fixture;
        fixture.openEveryPage();
        fixture.selectPage(kParameterListPage);
        fixture.window->show();
        // QWidget::hasFocus is true only while the widget's window is active, so the window is
        // activated and awaited before focus is set.
        QApplication::setActiveWindow(fixture.window.get());
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        auto *box = fixture.find<QPlainTextEdit>(QStringLiteral("超级编辑框2"));
        box->setFocus();
        // Focus arrives through events, hence the retrying check.
        QTRY_VERIFY(box->hasFocus());

        QTest::keyClick(box, Qt::Key_Tab);

        // With tabChangesFocus set, Tab moves focus to the next widget.
        QVERIFY(!box->hasFocus());
        // No tab character was inserted.
        QCOMPARE(boxCrLfText(box), kParameterListLeft.toString());
    }

    // Line 34 of the examples, the longest line, wraps at the box's width.
    void longLineWraps()
    {
        WindowFixture fixture;
        fixture.openEveryPage();
        fixture.selectPage(kGetTagExamplesPage);
        fixture.window->show();
        // An exposed window gives the viewport its real width for the wrap check.
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
        auto *box = fixture.find<QPlainTextEdit>(QStringLiteral("超级编辑框4"));

        // Block numbers start at 0.
        const QTextBlock line34 = box->document()->findBlockByNumber(33);
        QVERIFY(line34.text().contains(u"`phpcms_content_count`"));
        // Asking for the block's rectangle lays the block out.
        box->document()->documentLayout()->blockBoundingRect(line34);
        const QTextLayout *layout = line34.layout();
        QVERIFY(layout->lineCount() > 1);
        // Every visual line of the wrapped block must fit inside the viewport.
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY(layout->lineAt(i).naturalTextWidth() <= box->viewport()->width());
        // Wrapping, not scrolling, keeps the line visible.
        QVERIFY(!box->horizontalScrollBar()->isVisible());
    }
};

// QTEST_MAIN builds a QApplication, which the widget fixture needs.
QTEST_MAIN(ReferenceBoxesTest)
#include "tst_referenceboxes.moc"
