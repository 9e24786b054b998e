// "检查模板" in the window: F7 from any control opens the list, a chosen
// problem is selected in the editor, the marks go when the text changes,
// and the text itself is never changed.

#include "desktoptesting.h"
#include "phplint.h"
#include "problemmarks.h"
#include "problemswindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <optional>

using namespace Qt::StringLiterals;
using namespace tessavel;
using namespace tessavel::testing;

namespace {

// PHP's verdict is the engine tests' matter; here it always passes.
class CleanLint final : public checker::PhpLint
{
public:
    checker::PhpLintResult lint(const QString &) const override { return {}; }
};

const QString kBroken = u"{pc:announce action=\"hits\" num=\"2\"}\n{loop $data $r}\n{if $n% ==0}<hr>{/if}\n{/loop}\n{/pc}"_s;

} // namespace

class CheckWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture.emplace();
        m_fixture->openEveryPage();
        m_fixture->window->setPhpLint(std::make_unique<CleanLint>());
        QVERIFY(showActive(m_fixture->window.get()));
    }

    void cleanup() { m_fixture.reset(); }

    void f7OpensTheList_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("editor") << u"超级编辑框1"_s;
        QTest::newRow("line box") << u"编辑框1"_s;
    }

    void f7OpensTheList()
    {
        QFETCH(QString, focus);
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(kBroken);
        QWidget *focused = focus == u"超级编辑框1" ? static_cast<QWidget *>(editor) : m_fixture->find<QLineEdit>(focus);
        QVERIFY(focused);
        for (int i = 0; i < m_fixture->window->tabs()->count(); ++i) {
            if (m_fixture->window->tabs()->page(i)->isAncestorOf(focused))
                m_fixture->window->tabs()->setCurrentIndex(i);
        }
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);

        QTest::keyClick(focused, Qt::Key_F7);
        checker::ProblemsWindow *problems = m_fixture->window->problemsWindow();
        QVERIFY(problems);
        QTRY_VERIFY(problems->isVisible());
        QVERIFY(problems->isWindow());
        QCOMPARE(problems->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTreeWidget *list = problems->list();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), u"错误"_s);
        QCOMPARE(list->topLevelItem(0)->text(1), u"1:22"_s);
        QCOMPARE(list->topLevelItem(0)->text(3), u"hits"_s);
        QCOMPARE(list->topLevelItem(1)->text(1), u"3:7"_s);
        QCOMPARE(list->topLevelItem(1)->text(3), u"%"_s);
        QCOMPARE(editor->toPlainText(), kBroken);
        if (auto *box = qobject_cast<QLineEdit *>(focused))
            QVERIFY(box->text().isEmpty()); // F7 typed nothing
    }

    void choosingAProblemSelectsItsText()
    {
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(kBroken);
        m_fixture->window->runCommand(Command::CheckTemplate);
        QTreeWidget *list = m_fixture->window->problemsWindow()->list();
        QTRY_VERIFY(list->isVisible());
        for (int row = 0; row < 2; ++row) {
            QTreeWidgetItem *item = list->topLevelItem(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            QCOMPARE(editor->textCursor().selectedText(), item->text(3));
        }
        // The second problem: line 3, the "%" of "{if $n% ==0}".
        QCOMPARE(editor->textCursor().selectionStart(), int(kBroken.indexOf(u'%')));
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->toPlainText(), kBroken);
    }

    void marksGoWhenTheTextChanges()
    {
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(kBroken);
        m_fixture->window->runCommand(Command::CheckTemplate);
        checker::ProblemMarks *marks = m_fixture->window->problemMarks();
        QVERIFY(marks);
        QCOMPARE(marks->marked().size(), 2);
        QCOMPARE(kBroken.mid(marks->marked()[1].offset, marks->marked()[1].length), u"%"_s);
        // The waves are on screen: red pixels under the "%" of line 3.
        QTextCursor percent(editor->document());
        percent.setPosition(int(kBroken.indexOf(u'%')));
        const QRect caret = editor->cursorRect(percent);
        const QImage shot = editor->viewport()->grab().toImage();
        bool red = false;
        for (int x = caret.left(); x < caret.left() + 6; ++x) {
            for (int y = caret.bottom() - 3; y <= caret.bottom() + 1; ++y) {
                const QColor c = shot.pixelColor(QPointF(x, y).toPoint() * shot.devicePixelRatio());
                red = red || (c.red() > 150 && c.green() < 120 && c.blue() < 120);
            }
        }
        QVERIFY(red);

        // Choosing moves the caret but changes no text: the marks stay.
        QTreeWidget *list = m_fixture->window->problemsWindow()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(marks->marked().size(), 2);

        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_5);
        QVERIFY(marks->marked().isEmpty());
        // The list no longer matches the text; it says so and offers nothing.
        QVERIFY(!list->isEnabled());
        QVERIFY(m_fixture->window->problemsWindow()->summary()->text().contains(u"F7"_s));

        // A new check marks the new text again.
        m_fixture->window->runCommand(Command::CheckTemplate);
        QCOMPARE(marks->marked().size(), 2);
        QVERIFY(list->isEnabled());
    }

    void noProblemsSaysSo()
    {
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(u"{loop $data $r}{$r[title]}{/loop}"_s);
        m_fixture->window->runCommand(Command::CheckTemplate);
        checker::ProblemsWindow *problems = m_fixture->window->problemsWindow();
        QTRY_VERIFY(problems->isVisible());
        QCOMPARE(problems->summary()->text(), u"没有发现问题。"_s);
        QVERIFY(!problems->list()->isVisible());
        QVERIFY(m_fixture->window->problemMarks()->marked().isEmpty());
    }

private:
    std::optional<WindowFixture> m_fixture;
};

QTEST_MAIN(CheckWindow)
#include "tst_checkwindow.moc"
