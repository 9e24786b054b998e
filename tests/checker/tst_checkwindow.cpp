// "检查模板" in the window: F7 from any control opens the list, a chosen
// problem is selected in the editor, the marks go when the text changes,
// and the text itself is never changed. PHP's verdict comes later, from a
// php in its own process, while the window stays live; a php that is no
// longer wanted is stopped and not heard.

#include "desktoptesting.h"
#include "editorcheck.h"
#include "fakephp.h"
#include "problemmarks.h"
#include "problemswindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace tessavel;
using namespace tessavel::testing;

namespace {

const QString kBroken = u"{pc:announce action=\"hits\" num=\"2\"}\n{loop $data $r}\n{if $n% ==0}<hr>{/if}\n{/loop}\n{/pc}"_s;

// No error of its own, so php is asked; one warning (the empty catid) is
// listed before php answers. "echo 1 2" on line 2 is for php to find.
const QString kForPhp = u"{pc:content action=\"lists\" catid=\"\"}\n  {php echo 1 2;}\n{/pc}"_s;

// The list's rows as "错误 2:3", for tables.
QStringList rows(const QTreeWidget *list)
{
    QStringList shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        shown.append(list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1));
    return shown;
}

} // namespace

class CheckWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture.emplace();
        m_fixture->openEveryPage();
        // PHP's own verdict is tst_phplint's matter; here php passes all.
        m_cleanPhp = std::make_unique<FakePhp>("", 0);
        m_cleanPhp->openGate();
        m_fixture->window->setPhp(m_cleanPhp->program(), 10000);
        QVERIFY(showActive(m_fixture->window.get()));
    }

    void cleanup()
    {
        m_fixture.reset();
        m_cleanPhp.reset();
    }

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
        if (!FakePhp::kRuns)
            QSKIP("the stand-in php is a shell script");
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(u"{loop $data $r}{$r[title]}{/loop}"_s);
        m_fixture->window->runCommand(Command::CheckTemplate);
        checker::ProblemsWindow *problems = m_fixture->window->problemsWindow();
        QTRY_VERIFY(problems->isVisible());
        QTRY_VERIFY(!problems->isPhpPending());
        QVERIFY(!problems->phpStatus()->isVisible());
        QCOMPARE(problems->summary()->text(), u"没有发现问题。"_s);
        QVERIFY(!problems->list()->isVisible());
        QVERIFY(m_fixture->window->problemMarks()->marked().isEmpty());
    }

    // The check's own problems are there at once; php's verdict joins
    // them when php answers, in the list and in the marks.
    void phpVerdictJoinsTheList_data()
    {
        QTest::addColumn<QByteArray>("answer"); // what the fake php says
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("present");      // false: no php at all
        QTest::addColumn<bool>("hang");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("wording");   // in the row php's verdict adds
        QTest::addColumn<int>("marks");
        QTest::newRow("parse error") << phpParseError(2) << 255 << true << false
                                     << QStringList{u"警告 1:28"_s, u"错误 2:3"_s} << u"PHP 无法解析"_s << 2;
        QTest::newRow("clean") << QByteArray() << 0 << true << false << QStringList{u"警告 1:28"_s} << QString() << 1;
        QTest::newRow("no php") << QByteArray() << 0 << false << false
                                << QStringList{u"提示 1:1"_s, u"警告 1:28"_s} << u"没有找到 php"_s << 1;
        QTest::newRow("php hangs") << QByteArray() << 0 << true << true
                                   << QStringList{u"提示 1:1"_s, u"警告 1:28"_s} << u"超时"_s << 1;
    }

    void phpVerdictJoinsTheList()
    {
        if (!FakePhp::kRuns)
            QSKIP("the stand-in php is a shell script");
        QFETCH(QByteArray, answer);
        QFETCH(int, exitCode);
        QFETCH(bool, present);
        QFETCH(bool, hang);
        QFETCH(QStringList, expected);
        QFETCH(QString, wording);
        QFETCH(int, marks);
        const FakePhp php(answer, exitCode, hang);
        m_fixture->window->setPhp(present ? php.program() : u"/nonexistent/php"_s, hang ? 400 : 10000);
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(kForPhp);
        m_fixture->window->runCommand(Command::CheckTemplate);

        checker::ProblemsWindow *problems = m_fixture->window->problemsWindow();
        QCOMPARE(rows(problems->list()), QStringList{u"警告 1:28"_s});
        QVERIFY(problems->isPhpPending());
        QCOMPARE(problems->phpStatus()->text(), u"正在用 PHP 检查…"_s);
        QCOMPARE(m_fixture->window->problemMarks()->marked().size(), 1);

        php.openGate();
        QTRY_VERIFY_WITH_TIMEOUT(!problems->isPhpPending(), 15000);
        QVERIFY(!problems->phpStatus()->isVisible());
        QCOMPARE(rows(problems->list()), expected);
        if (!wording.isEmpty()) {
            const QList<QTreeWidgetItem *> added =
                problems->list()->findItems(wording, Qt::MatchContains, 2);
            QCOMPARE(added.size(), 1);
        }
        QCOMPARE(m_fixture->window->problemMarks()->marked().size(), marks);
        if (present) {
            // What php was given is the compiled template, line for line.
            QCOMPARE(php.input().count('\n'), kForPhp.count(u'\n'));
            for (const qint64 pid : php.pids())
                QTRY_VERIFY(!FakePhp::isAlive(pid));
        }
        QCOMPARE(editor->toPlainText(), kForPhp);
    }

    // While php takes its time the window goes on: timers fire, keys type,
    // and the list says what it waits for.
    void windowStaysLiveWhilePhpRuns()
    {
        if (!FakePhp::kRuns)
            QSKIP("the stand-in php is a shell script");
        const FakePhp php(phpParseError(2), 255);
        m_fixture->window->setPhp(php.program(), 10000);
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(kForPhp);
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        QTest::keyClick(editor, Qt::Key_F7);
        checker::ProblemsWindow *problems = m_fixture->window->problemsWindow();
        QVERIFY(problems->isPhpPending());
        QTRY_COMPARE(php.pids().size(), 1);

        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start();
        auto *box = m_fixture->find<QLineEdit>(u"编辑框1"_s);
        QVERIFY(box);
        for (int i = 0; i < m_fixture->window->tabs()->count(); ++i) {
            if (m_fixture->window->tabs()->page(i)->isAncestorOf(box))
                m_fixture->window->tabs()->setCurrentIndex(i);
        }
        box->setFocus();
        QTest::keyClicks(box, u"abc"_s);
        QTRY_VERIFY(ticks >= 5);
        QCOMPARE(box->text(), u"abc"_s);
        QVERIFY(problems->isPhpPending());
        QVERIFY(problems->phpStatus()->isVisible());
        QVERIFY(FakePhp::isAlive(php.pids().first()));

        php.openGate();
        QTRY_VERIFY(!problems->isPhpPending());
        QCOMPARE(rows(problems->list()), (QStringList{u"警告 1:28"_s, u"错误 2:3"_s}));
    }

    // PHP's verdict may land above the row the user is on; the row stays
    // chosen, and the editor's selection stays as it was.
    void chosenRowStaysWhenPhpAnswers()
    {
        if (!FakePhp::kRuns)
            QSKIP("the stand-in php is a shell script");
        const FakePhp php(phpParseError(1), 255);
        m_fixture->window->setPhp(php.program(), 10000);
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(kForPhp);
        m_fixture->window->runCommand(Command::CheckTemplate);
        QTreeWidget *list = m_fixture->window->problemsWindow()->list();
        QTRY_VERIFY(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        const QString chosen = editor->textCursor().selectedText();
        QCOMPARE(chosen, u"catid=\"\""_s);

        php.openGate();
        QTRY_VERIFY(!m_fixture->window->problemsWindow()->isPhpPending());
        QCOMPARE(rows(list), (QStringList{u"错误 1:1"_s, u"警告 1:28"_s}));
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        QVERIFY(list->currentItem()->isSelected());
        QCOMPARE(editor->textCursor().selectedText(), chosen);
    }

    // Once its answer is no longer wanted, php is killed and what it would
    // have said never reaches the list or the marks.
    void phpIsStoppedWhenNoLongerWanted_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("text changes") << u"type"_s;
        QTest::newRow("list closed") << u"close"_s;
        QTest::newRow("F7 again") << u"again"_s;
        QTest::newRow("main window gone") << u"quit"_s;
    }

    void phpIsStoppedWhenNoLongerWanted()
    {
        if (!FakePhp::kRuns)
            QSKIP("the stand-in php is a shell script");
        QFETCH(QString, how);
        const FakePhp php(phpParseError(2), 255);
        m_fixture->window->setPhp(php.program(), 10000);
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(kForPhp);
        m_fixture->window->runCommand(Command::CheckTemplate);
        checker::ProblemsWindow *problems = m_fixture->window->problemsWindow();
        QSignalSpy answered(m_fixture->window->editorCheck(), &checker::EditorCheck::phpAnswered);
        QTRY_COMPARE(php.pids().size(), 1);
        const qint64 first = php.pids().first();

        if (how == u"type") {
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClick(editor, Qt::Key_Space);
            QVERIFY(problems->summary()->text().contains(u"F7"_s));
        } else if (how == u"close") {
            problems->close();
            QVERIFY(!problems->isVisible());
        } else if (how == u"again") {
            m_fixture->window->runCommand(Command::CheckTemplate);
            QTRY_COMPARE(php.pids().size(), 2);
        } else {
            m_fixture.reset();
        }
        QTRY_VERIFY(!FakePhp::isAlive(first));
        if (!m_fixture)
            return;
        // Only the run that is still wanted is waited for.
        QCOMPARE(problems->isPhpPending(), how == u"again");

        php.openGate();
        if (how == u"again") {
            // The second run is the one heard, once.
            QTRY_COMPARE(answered.size(), 1);
            QCOMPARE(rows(problems->list()), (QStringList{u"警告 1:28"_s, u"错误 2:3"_s}));
        }
        QTest::qWait(200);
        QCOMPARE(answered.size(), how == u"again" ? 1 : 0);
        if (how != u"again") {
            QCOMPARE(rows(problems->list()), QStringList{u"警告 1:28"_s});
            QVERIFY(!problems->isPhpPending());
        }
        if (how == u"type")
            QVERIFY(m_fixture->window->problemMarks()->marked().isEmpty());
    }

private:
    std::optional<WindowFixture> m_fixture;
    std::unique_ptr<FakePhp> m_cleanPhp;
};

QTEST_MAIN(CheckWindow)
#include "tst_checkwindow.moc"
