#include "asyncphplint.h"
#include "contenttags.h"
#include "fakephp.h"
#include "functiontags.h"
#include "globaltags.h"
#include "listtags.h"
#include "pagedlistgenerator.h"
#include "phplintcommand.h"
#include "problemcodes.h"
#include "processphplint.h"
#include "templatechecker.h"
#include "templatecompiler.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace tessavel;
using namespace tessavel::checker;
using tessavel::testing::FakePhp;
using tessavel::testing::phpParseError;
using tessavel::testing::problemCodes;

namespace {

// Stands in for php: answers with a fixed verdict and counts the asks.
class FixedLint final : public PhpLint
{
public:
    // The stored verdict is returned unchanged on every call, whatever text is passed.
    explicit FixedLint(PhpLintResult result)
        : m_result(std::move(result))
    {
    }
    // lint is const in the interface, so the call count and the last text are mutable members that
    // record each ask.
    PhpLintResult lint(const QString &php) const override
    {
        ++calls;
        lastText = php;
        return m_result;
    }
    // Tests read this to tell whether checkTemplate reached the php stage: 0 means a static error
    // stopped it first.
    mutable int calls = 0;
    mutable QString lastText;

private:
    PhpLintResult m_result;
};

// One verdict in a form QCOMPARE shows plainly.
QString described(const PhpLintResult &result)
{
    static constexpr const char *kOutcomes[] = {"clean", "syntax error", "unavailable", "timed out", "failed"};
    return QString::fromLatin1(kOutcomes[int(result.outcome)])
        + (result.line > 0 ? u" on line "_s + QString::number(result.line) : QString());
}

// Asks an AsyncPhpLint and waits in the event loop for its one answer.
std::optional<PhpLintResult> askAsync(AsyncPhpLint &lint, const QString &php)
{
    std::optional<PhpLintResult> answer;
    int answers = 0;
    // The context object is the runner itself, and every emission is counted so that a duplicate
    // answer can be detected.
    QObject::connect(&lint, &AsyncPhpLint::finished, &lint, [&](const PhpLintResult &result) {
        answer = result;
        ++answers;
    });
    lint.start(php);
    // Gives up after 20 seconds and returns nullopt, which the caller reports as "no single
    // answer".
    if (!QTest::qWaitFor([&] { return answers > 0; }, 20000))
        return std::nullopt;
    QTest::qWait(50); // a second answer would be a fault
    // Both no answer and more than one answer give nullopt, so one check covers both faults.
    return answers == 1 ? answer : std::nullopt;
}

// Concatenates a snippet's fragments into the text its button would insert.
QString joined(Snippet snippet)
{
    QString text;
    for (const Fragment fragment : snippet)
        text.append(fragment);
    return text;
}

} // namespace

class PhpLintCheck : public QObject
{
    Q_OBJECT

private slots:
    // Fails the whole suite up front, because realPhp and everySnippetCompilesToValidPhp need a
    // real php on PATH.
    void initTestCase()
    {
        // scripts/install-deps installs php-cli for these tests.
        QVERIFY2(!QStandardPaths::findExecutable(u"php"_s).isEmpty(), "php is not installed");
    }

    // What php -l makes of the compiled text, with real php.
    void realPhp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("clean page") << u"{template \"content\",\"header\"}\n{loop $data $r}{$r[title]}{/loop}"_s
                                    << QStringList{};
        QTest::newRow("php block over two tags") << u"{php if ($a) {}x{php }}"_s << QStringList{};
        // {php} code is only checked for quotes and brackets here; PHP
        // finds the rest, on the template's own line.
        QTest::newRow("php tag with two operands") << u"a\nb\n   {php echo 1 2;}\nc"_s << QStringList{u"E3:4"_s};
        // Column 1 here and column 4 in the row above are where the line's text starts after its
        // indentation, which is where a php-reported error is placed.
        QTest::newRow("php tag closing a brace it never opened") << u"x\n{php } }\n"_s << QStringList{u"E2:1"_s};
        // The % with no right operand is caught at column 7 by the static check, so only that
        // error appears.
        QTest::newRow("static error: php is not asked") << u"{if $n% ==0}{/if}"_s << QStringList{u"E1:7"_s};
    }

    void realPhp()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // A default-built ProcessPhpLint, which must reach the php that initTestCase found.
        const ProcessPhpLint lint;
        QCOMPARE(problemCodes(checkTemplate(text, lint)), expected);
    }

    // Every snippet, compiled, is PHP that parses: the compiling follows
    // the compiler closely enough not to invent errors.
    void everySnippetCompilesToValidPhp()
    {
        // Every non-empty tag-button snippet from the four catalogue pages is joined with CRLF,
        // then a generated 10/5 paged list is appended, and the lot is linted in one php run.
        const ProcessPhpLint lint;
        QString all;
        for (const auto &page : {catalogue::globalTagsControls(), catalogue::contentTagsControls(),
                                 catalogue::listTagsControls(), catalogue::functionTagsControls()}) {
            for (const ControlDecl &decl : page) {
                if (decl.kind == ControlKind::TagButton && !decl.click.snippet.empty())
                    all += joined(decl.click.snippet) + u"\r\n"_s;
            }
        }
        all += catalogue::generatePagedList(u"10", u"5").join(QString());
        const PhpLintResult result = lint.lint(compileTemplate(all));
        // The message is compared before the outcome so that a failure prints php's own complaint.
        QCOMPARE(result.message, QString());
        QCOMPARE(int(result.outcome), int(PhpLintResult::Outcome::Clean));
    }

    // PHP's line is the template's line; the problem covers the line's
    // text without its indentation.
    void syntaxErrorLineMapsBack()
    {
        const FixedLint lint({PhpLintResult::Outcome::SyntaxError, 2, u"syntax error, unexpected end of file"_s});
        const QString text = u"first\r\n  second line  \r\nthird"_s;
        const Problems problems = checkTemplate(text, lint);
        QCOMPARE(problemCodes(problems), QStringList{u"E2:3"_s});
        QCOMPARE(text.mid(problems[0].offset, problems[0].length), u"second line"_s);
        QVERIFY(problems[0].message.contains(u"unexpected end of file"_s));
    }

    // Each outcome that is neither clean nor a syntax error, paired with a fragment that its note
    // must contain.
    void skippedOrFailed_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("wording");
        QTest::newRow("no php") << int(PhpLintResult::Outcome::Unavailable) << u"没有找到 php"_s;
        QTest::newRow("timed out") << int(PhpLintResult::Outcome::TimedOut) << u"超时"_s;
        QTest::newRow("failed") << int(PhpLintResult::Outcome::Failed) << u"没能完成"_s;
    }

    void skippedOrFailed()
    {
        QFETCH(int, outcome);
        QFETCH(QString, wording);
        // A line of 0 and an empty message, as a runner gives when php gave no verdict.
        const FixedLint lint({PhpLintResult::Outcome(outcome), 0, {}});
        const Problems problems = checkTemplate(u"{$title}", lint);
        // Such an outcome is not an error in the template: it becomes a single note at 1:1 saying
        // the php check was skipped, after exactly one ask.
        QCOMPARE(problemCodes(problems), QStringList{u"N1:1"_s});
        QVERIFY2(problems[0].message.contains(wording), qPrintable(problems[0].message));
        QVERIFY(problems[0].message.contains(u"跳过"_s));
        QCOMPARE(lint.calls, 1);
    }

    // "{/pc}" with no opener is a static error, so php is never asked. The second text carries
    // only a warning (an empty catid), so warnings do not stop the php run.
    void staticErrorsSpareThePhpRun()
    {
        const FixedLint lint({PhpLintResult::Outcome::Clean, 0, {}});
        checkTemplate(u"{/pc}", lint);
        QCOMPARE(lint.calls, 0);
        checkTemplate(u"{pc:content action=\"lists\" catid=\"\"}{/pc}", lint);
        QCOMPARE(lint.calls, 1);
    }

    // What php's exit and output mean, whichever runner read them.
    void verdictOfPhpsOutput_data()
    {
        // The three inputs of phpLintVerdict: whether the process exited normally, its exit code
        // and its combined output.
        QTest::addColumn<bool>("normalExit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        QTest::newRow("clean") << true << 0 << QByteArray("No syntax errors detected in Standard input code") << u"clean"_s << QString();
        QTest::newRow("parse error") << false << 255
                                     << QByteArray("PHP Parse error:  syntax error, unexpected end of file in Standard input code on line 7\n"
                                                   "Errors parsing Standard input code")
                                     << u"syntax error on line 7"_s << u"syntax error, unexpected end of file"_s;
        // The "Fatal error: ... in - on line N" form, with exit 255 after a normal exit, also maps
        // to a syntax error with its line.
        QTest::newRow("fatal error, older php") << true << 255
                                                << QByteArray("Fatal error: Cannot redeclare f() in - on line 3")
                                                << u"syntax error on line 3"_s << u"Cannot redeclare f()"_s;
        // Output not recognised as a php verdict gives "failed", with the output trimmed into the
        // message. An abnormal exit with no output also fails, with an empty message.
        QTest::newRow("something else") << true << 1 << QByteArray("  Could not open input file  ") << u"failed"_s
                                        << u"Could not open input file"_s;
        QTest::newRow("crashed") << false << 0 << QByteArray() << u"failed"_s << QString();
    }

    void verdictOfPhpsOutput()
    {
        QFETCH(bool, normalExit);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        const PhpLintResult result = phpLintVerdict(normalExit, exitCode, output);
        QCOMPARE(described(result), expected);
        QCOMPARE(result.message, message);
    }

    // The waiting runner and the one that answers from the event loop drive
    // the same php the same way and come to the same verdict.
    void bothRunnersAgree_data()
    {
        QTest::addColumn<QString>("program"); // "" for the fake below
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("hang");
        QTest::addColumn<QString>("php");
        QTest::addColumn<QString>("expected");
        // The real-php rows use the executable found on PATH.
        const QString php = QStandardPaths::findExecutable(u"php"_s);
        QTest::newRow("real php, clean") << php << QByteArray() << 0 << false << u"<?php echo 1;"_s << u"clean"_s;
        QTest::newRow("real php, parse error") << php << QByteArray() << 0 << false << u"<?php\n\necho 1 2;"_s
                                               << u"syntax error on line 3"_s;
        // Both a missing absolute path and a bare name absent from PATH must give "unavailable",
        // not "failed".
        QTest::newRow("no such file") << u"/nonexistent/php"_s << QByteArray() << 0 << false << u"<?php"_s
                                      << u"unavailable"_s;
        QTest::newRow("not on PATH") << u"tessavel-no-such-php"_s << QByteArray() << 0 << false << u"<?php"_s
                                     << u"unavailable"_s;
        // An empty program selects the fake, which replays the given output and exit code. Code
        // 139 with "Segmentation fault" is not a php verdict and so counts as failed.
        QTest::newRow("fake, parse error") << QString() << phpParseError(2) << 255 << false << u"<?php"_s
                                           << u"syntax error on line 2"_s;
        QTest::newRow("fake, odd failure") << QString() << QByteArray("Segmentation fault") << 139 << false
                                           << u"<?php"_s << u"failed"_s;
        QTest::newRow("fake that hangs") << QString() << QByteArray() << 0 << true << u"<?php"_s << u"timed out"_s;
    }

    void bothRunnersAgree()
    {
        // kRuns is false where FakePhp cannot run its script, and the whole test is skipped.
        if (!FakePhp::kRuns)
            QSKIP("the stand-in php is a shell script");
        QFETCH(QString, program);
        QFETCH(QByteArray, answer);
        QFETCH(int, exitCode);
        QFETCH(bool, hang);
        QFETCH(QString, php);
        QFETCH(QString, expected);
        // A fake is built for every row, even those that run another program, so that its pids can
        // be checked afterwards.
        const FakePhp fake(answer, exitCode, hang);
        fake.openGate();
        if (program.isEmpty())
            program = fake.program();
        // A hanging fake gets only 300 ms so the timeout path finishes quickly; every other row
        // gets 10 s.
        const int timeoutMs = hang ? 300 : 10000;

        // The waiting runner is asked first; then the async runner, with the same program and
        // timeout, must give the same description.
        QCOMPARE(described(ProcessPhpLint(program, timeoutMs).lint(php)), expected);
        AsyncPhpLint async(program, timeoutMs);
        const std::optional<PhpLintResult> result = askAsync(async, php);
        QVERIFY2(result, "no single answer");
        QCOMPARE(described(*result), expected);
        // Once it has answered, the async runner must no longer count as running.
        QVERIFY(!async.isRunning());
        // Only the fake records its stdin, so this check applies only when the fake was the
        // program.
        if (program == fake.program())
            QCOMPARE(QString::fromUtf8(fake.input()), php); // the text went in whole
        // A php that did not answer in time is gone, not left running.
        for (const qint64 pid : fake.pids())
            QTRY_VERIFY(!FakePhp::isAlive(pid));
    }

    // Whatever ends a run early, its php is killed and its answer never
    // comes; only the run after it answers.
    void asyncRunEndedEarly_data()
    {
        // Three ways a run can end before its answer: cancel, a new start, or destroying the
        // runner.
        QTest::addColumn<QString>("how");
        QTest::newRow("cancelled") << u"cancel"_s;
        QTest::newRow("started again") << u"restart"_s;
        QTest::newRow("runner gone") << u"destroy"_s;
    }

    void asyncRunEndedEarly()
    {
        if (!FakePhp::kRuns)
            QSKIP("the stand-in php is a shell script");
        QFETCH(QString, how);
        const FakePhp fake(phpParseError(1), 255);
        auto lint = std::make_unique<AsyncPhpLint>(fake.program(), 10000);
        QSignalSpy answers(lint.get(), &AsyncPhpLint::finished);
        lint->start(u"<?php"_s);
        // Waits until the fake has started one process, so the first run is really in flight
        // before it is ended.
        QTRY_COMPARE(fake.pids().size(), 1);
        QVERIFY(lint->isRunning());
        // The first run's pid is kept so the test can check that this very process is killed.
        const qint64 first = fake.pids().first();

        if (how == u"cancel")
            lint->cancel();
        else if (how == u"restart")
            lint->start(u"<?php"_s);
        else
            lint.reset();
        // The first php must be dead before the gate opens, so it can never deliver its answer
        // late.
        QTRY_VERIFY(!FakePhp::isAlive(first));
        fake.openGate();
        // After a restart, the second run answers once when the gate opens, and the fake has seen
        // two processes.
        if (how == u"restart") {
            QTRY_COMPARE(answers.size(), 1);
            QCOMPARE(fake.pids().size(), 2);
        }
        // Waits 200 ms to catch any late answer from the ended run: cancel and destroy must give
        // none, and restart exactly one.
        QTest::qWait(200);
        QCOMPARE(answers.size(), how == u"restart" ? 1 : 0);
        // After the "destroy" case, lint is null, so there is nothing left to query.
        if (lint)
            QVERIFY(!lint->isRunning());
    }
};

// A core application without GUI supplies the event loop that AsyncPhpLint and the waiting helpers
// need.
QTEST_GUILESS_MAIN(PhpLintCheck)
#include "tst_phplint.moc"
