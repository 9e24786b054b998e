#include "contenttags.h"
#include "functiontags.h"
#include "globaltags.h"
#include "listtags.h"
#include "pagedlistgenerator.h"
#include "problemcodes.h"
#include "processphplint.h"
#include "templatechecker.h"
#include "templatecompiler.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tessavel;
using namespace tessavel::checker;
using tessavel::testing::problemCodes;

namespace {

// Stands in for php: answers with a fixed verdict and counts the asks.
class FixedLint final : public PhpLint
{
public:
    explicit FixedLint(PhpLintResult result)
        : m_result(std::move(result))
    {
    }
    PhpLintResult lint(const QString &php) const override
    {
        ++calls;
        lastText = php;
        return m_result;
    }
    mutable int calls = 0;
    mutable QString lastText;

private:
    PhpLintResult m_result;
};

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
        QTest::newRow("php tag closing a brace it never opened") << u"x\n{php } }\n"_s << QStringList{u"E2:1"_s};
        QTest::newRow("static error: php is not asked") << u"{if $n% ==0}{/if}"_s << QStringList{u"E1:7"_s};
    }

    void realPhp()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const ProcessPhpLint lint;
        QCOMPARE(problemCodes(checkTemplate(text, lint)), expected);
    }

    // Every snippet, compiled, is PHP that parses: the compiling follows
    // the compiler closely enough not to invent errors.
    void everySnippetCompilesToValidPhp()
    {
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
        const FixedLint lint({PhpLintResult::Outcome(outcome), 0, {}});
        const Problems problems = checkTemplate(u"{$title}", lint);
        QCOMPARE(problemCodes(problems), QStringList{u"N1:1"_s});
        QVERIFY2(problems[0].message.contains(wording), qPrintable(problems[0].message));
        QVERIFY(problems[0].message.contains(u"跳过"_s));
        QCOMPARE(lint.calls, 1);
    }

    void staticErrorsSpareThePhpRun()
    {
        const FixedLint lint({PhpLintResult::Outcome::Clean, 0, {}});
        checkTemplate(u"{/pc}", lint);
        QCOMPARE(lint.calls, 0);
        checkTemplate(u"{pc:content action=\"lists\" catid=\"\"}{/pc}", lint);
        QCOMPARE(lint.calls, 1);
    }

    // The real runner without php on the path, and with a php that hangs.
    void processRunnerWithoutPhp()
    {
        const ProcessPhpLint lint(u"/nonexistent/php"_s);
        QCOMPARE(int(lint.lint(u"<?php echo 1;"_s).outcome), int(PhpLintResult::Outcome::Unavailable));
        const ProcessPhpLint notOnPath(u"tessavel-no-such-php"_s);
        QCOMPARE(int(notOnPath.lint(u"<?php echo 1;"_s).outcome), int(PhpLintResult::Outcome::Unavailable));
    }

    void processRunnerTimesOut()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString script = dir.filePath(u"php"_s);
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexec sleep 30\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const ProcessPhpLint lint(script, 300);
        QCOMPARE(int(lint.lint(u"<?php echo 1;"_s).outcome), int(PhpLintResult::Outcome::TimedOut));
    }
};

QTEST_APPLESS_MAIN(PhpLintCheck)
#include "tst_phplint.moc"
