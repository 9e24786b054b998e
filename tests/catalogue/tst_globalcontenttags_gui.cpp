// The pages "全局标签" and "内容标签" as the main window builds them: the
// controls stand where their declarations put them, and each tag button
// writes exactly its snippet at the caret of the output editor.

#include "globalcontenttags_decls.h"
#include "pagechecks.h"
#include "testsupport.h"

#include "formbuilder.h"
#include "tabcontrol.h"
#include "textjoin.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

using namespace tessavel;
using namespace tessavel::testing;

namespace {

// The editor keeps one character per line break where the text has CR LF.
qsizetype editorLength(const QString &crlfText)
{
    // For example, "ab\r\ncd" has 6 characters and one pair, so it takes 5 positions in the
    // editor; all caret positions in this file are compared in these units.
    return crlfText.size() - crlfText.count(u"\r\n");
}

// The anchor goes at from and the caret at to, so the selection covers editor positions from to
// to.
void selectRange(OutputEditor *editor, int from, int to)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

} // namespace

// One window serves every test: it is built and shown once in initTestCase, and init only empties
// the editor between rows.
class GlobalContentTagsGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controlsFollowDeclarations_data();
    void controlsFollowDeclarations();
    void buttonsFitTheirFrameWithoutOverlap_data();
    void buttonsFitTheirFrameWithoutOverlap();

    void clickInsertsSnippetIntoEmptyEditor_data();
    void clickInsertsSnippetIntoEmptyEditor();
    void clickReplacesSelection_data();
    void clickReplacesSelection();
    void snippetsFollowOneAnotherDirectly_data();
    void snippetsFollowOneAnotherDirectly();
    void linkButtonsInsertNothing();

private:
    void clickOnItsPage(const QString &formName);

    std::unique_ptr<WindowFixture> m_fixture;
};

void GlobalContentTagsGui::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
    m_fixture->openEveryPage();
}

void GlobalContentTagsGui::init()
{
    // Each row starts from an empty editor, since the editor is shared by all tests.
    m_fixture->editor()->clearAll();
}

// The page that declares formName is selected first, so that the button is showing when it is
// clicked; if neither page declares the name, the current page stays, and the visibility check
// then fails unless that button happens to be showing.
void GlobalContentTagsGui::clickOnItsPage(const QString &formName)
{
    for (const TagPage &page : globalAndContentPages()) {
        for (const ControlDecl &decl : page.controls) {
            if (decl.name == formName)
                m_fixture->selectPage(page.caption);
        }
    }
    auto *button = m_fixture->find<QPushButton>(formName);
    QVERIFY2(button, qPrintable(formName));
    QVERIFY2(button->isVisible(), qPrintable(formName));
    QTest::mouseClick(button, Qt::LeftButton);
}

void GlobalContentTagsGui::controlsFollowDeclarations_data()
{
    QTest::addColumn<int>("page");
    // One row per page, named after its caption.
    for (int page = 0; page < int(globalAndContentPages().size()); ++page)
        QTest::newRow(globalAndContentPages()[page].caption.toUtf8().constData()) << page;
}

void GlobalContentTagsGui::controlsFollowDeclarations()
{
    QFETCH(int, page);
    const TagPage &tagPage = globalAndContentPages()[page];
    verifyDeclaredControls(m_fixture->openPage(tagPage.caption), tagPage.controls);
    // These pages hold frames, their title labels and tag buttons only.
    for (const ControlDecl &decl : tagPage.controls) {
        QVERIFY(decl.kind == ControlKind::GroupFrame || decl.kind == ControlKind::Label
                || decl.kind == ControlKind::TagButton);
    }
}

void GlobalContentTagsGui::buttonsFitTheirFrameWithoutOverlap_data()
{
    QTest::addColumn<QString>("frame");
    QTest::newRow("分组框1") << u"分组框1"_qs;
    QTest::newRow("分组框2") << u"分组框2"_qs;
    QTest::newRow("分组框5") << u"分组框5"_qs;
    QTest::newRow("分组框6") << u"分组框6"_qs;
}

void GlobalContentTagsGui::buttonsFitTheirFrameWithoutOverlap()
{
    QFETCH(QString, frame);
    auto *box = m_fixture->find<QGroupBox>(frame);
    QVERIFY(box);
    // The frame's geometry is measured in its parent's coordinates and must lie within the tab
    // control's size.
    QVERIFY(QRect(QPoint(0, 0), m_fixture->window->tabs()->size()).contains(box->geometry()));

    // Only the frame's direct child buttons are checked: each must lie inside the frame and
    // overlap no other, so every pair is tested twice, once from each side.
    const auto buttons = box->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *button : buttons) {
        QVERIFY2(box->rect().contains(button->geometry()), qPrintable(button->objectName()));
        for (QPushButton *other : buttons) {
            if (other != button) {
                QVERIFY2(!button->geometry().intersects(other->geometry()),
                         qPrintable(joinText({button->objectName(), u" ", other->objectName()})));
            }
        }
    }
}

void GlobalContentTagsGui::clickInsertsSnippetIntoEmptyEditor_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("snippet");
    // The rows come from the declarations, so every snippet button is clicked once, and the text
    // it is expected to write is its joined snippet.
    for (const TagPage &page : globalAndContentPages()) {
        for (const ControlDecl &decl : page.controls) {
            if (insertsText(decl)) {
                const QString name = decl.name.toString();
                QTest::newRow(name.toUtf8().constData()) << name << joinedSnippet(decl.click.snippet);
            }
        }
    }
}

void GlobalContentTagsGui::clickInsertsSnippetIntoEmptyEditor()
{
    QFETCH(QString, button);
    QFETCH(QString, snippet);
    OutputEditor *editor = m_fixture->editor();

    clickOnItsPage(button);

    // crlfText gives the text back with CR LF breaks, so it compares directly with the joined
    // snippet.
    QCOMPARE(editor->crlfText(), snippet);
    QVERIFY(!editor->textCursor().hasSelection());
    // The caret ends just after the inserted text, with no selection left behind.
    QCOMPARE(editor->textCursor().position(), editorLength(snippet));
}

void GlobalContentTagsGui::clickReplacesSelection_data()
{
    // The same rows as the empty-editor test: every snippet button with its joined snippet.
    clickInsertsSnippetIntoEmptyEditor_data();
}

void GlobalContentTagsGui::clickReplacesSelection()
{
    QFETCH(QString, button);
    QFETCH(QString, snippet);
    OutputEditor *editor = m_fixture->editor();
    const QString before = u"开头\r\n"_qs;
    const QString after = u"\r\n结尾"_qs;
    // The text is "开头\r\n[选中的旧文字]\r\n结尾". "开头" and its break take 3 editor positions, so the
    // selection starts at 3 and covers the 8 characters of the bracketed text, from 3 to 11.
    editor->insertAtCaret(joinText({before, u"[选中的旧文字]", after}));
    const int selectionStart = int(editorLength(before));
    selectRange(editor, selectionStart, selectionStart + 8);
    QCOMPARE(editor->textCursor().selectedText(), u"[选中的旧文字]"_qs);

    clickOnItsPage(button);

    QCOMPARE(editor->crlfText(), joinText({before, snippet, after}));
    QVERIFY(!editor->textCursor().hasSelection());
    // The caret lands at 3 plus the snippet's length in the editor, just after the snippet and
    // before the text that follows.
    QCOMPARE(editor->textCursor().position(), selectionStart + editorLength(snippet));
}

// Each row clicks two buttons in turn and gives the text that must appear where the first snippet
// ends and the second begins, showing that nothing is added between them.
void GlobalContentTagsGui::snippetsFollowOneAnotherDirectly_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("seam");

    QTest::newRow("title then date") << u"超级按钮53"_qs << u"超级按钮52"_qs << u"{$title}{$inputtime}"_qs;
    QTest::newRow("comments twice") << u"超级按钮10"_qs << u"超级按钮10"_qs
        << u"{/pc}{pc:comment action=\"bang\" num=\"10\" cache=\"3600\"}\r\n"_qs;
    // The search code ends with "</form>" followed by three spaces and no break, so the next
    // snippet starts straight after the spaces.
    QTest::newRow("search then site name") << u"超级按钮6"_qs << u"超级按钮1"_qs
        << u"</form>   {if isset("_qs;
    QTest::newRow("resource paths then header") << u"超级按钮5"_qs << u"超级按钮7"_qs
        << u"<img src=\"{IMG_PATH}image.jpg\" />\r\n\r\n{template \"content\",\"header\"}"_qs;
}

void GlobalContentTagsGui::snippetsFollowOneAnotherDirectly()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, seam);
    OutputEditor *editor = m_fixture->editor();

    clickOnItsPage(first);
    clickOnItsPage(second);

    const QString text = editor->crlfText();
    // The whole text must be the two joined snippets back to back, with no separator between them.
    QCOMPARE(text, joinText({joinedSnippet(findDecl(first)->click.snippet), joinedSnippet(findDecl(second)->click.snippet)}));
    QVERIFY2(text.contains(seam), qPrintable(text));
    // After two clicks the caret stands at the end of the whole text.
    QCOMPARE(editor->textCursor().position(), editorLength(text));
}

void GlobalContentTagsGui::linkButtonsInsertNothing()
{
    // In the main window these two open a web page and a modal window, so
    // the page is built on its own here, with its commands recorded.
    QWidget page;
    auto *editor = new OutputEditor(&page);
    QList<Command> commands;
    // The callback records each command instead of running it, and the editor passed here is the
    // one that the page's buttons write to.
    buildControls(&page, catalogue::globalTagsControls(),
                  {editor, [&commands](Command command) { commands.append(command); }});
    editor->insertAtCaret(u"已有的文字\r\n第二行");
    // A selection from 2 to 4 is made so the test can show that a link button leaves the selection
    // untouched as well as the text.
    selectRange(editor, 2, 4);

    const std::pair<QString, Command> linkButtons[] = {
        {u"超级按钮20"_qs, Command::ReportBug},
        {u"超级按钮22"_qs, Command::AskForHelp},
    };
    // The record is cleared before each button, so each click must produce exactly its own single
    // command.
    for (const auto &[name, command] : linkButtons) {
        auto *button = page.findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        commands.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(commands, QList<Command>{command});
        QCOMPARE(editor->crlfText(), u"已有的文字\r\n第二行"_qs);
        QCOMPARE(editor->textCursor().selectionStart(), 2);
        QCOMPARE(editor->textCursor().selectionEnd(), 4);
    }
}

QTEST_MAIN(GlobalContentTagsGui)
#include "tst_globalcontenttags_gui.moc"
