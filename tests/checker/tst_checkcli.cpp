/*
 * Runs the command-line template checker as its own process against files written into a temporary
 * folder, and compares its standard output lines and exit status. Before every test, init writes
 * templates in GBK and in UTF-8 with a BOM, one in neither encoding, a binary one and a
 * non-template text file. runCheck starts the program in that folder, so relative arguments come
 * back unchanged in the report lines. Exit 0 means no error (warnings and notes allowed), 1 at
 * least one error, and 2 bad usage. Further tests cover a PATH without php and check that the
 * files' bytes are unchanged.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    // -1 is kept when the program does not finish, so such a run fails any expected status.
    int exitCode = -1;
    QString out;
    QString err;
};

Run runCheck(const QStringList &arguments, const QString &workingDir = {},
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // An empty working directory leaves the process in the test's own.
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    // TESSAVEL_CHECK_PATH must expand to a string literal naming the built checker.
    process.start(QStringLiteral(TESSAVEL_CHECK_PATH), arguments);
    // After 30 seconds the run counts as failed: the default Run has empty outputs.
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Subfolders such as site/templates/sub are created as needed; opening WriteOnly truncates an
    // existing file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failing check ends only this helper; the failure is still recorded for the running test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class CheckCli : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and rewrites every file in the same folder, so each test sees the
    // original bytes.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // 标题 in GBK, then a closing tag without its opener.
        writeFile(m_dir.filePath(u"site/templates/gbk.html"_s), "<p>\xb1\xea\xcc\xe2</p>\r\n\xb1\xea\xcc\xe2{/pc}\r\n");
        writeFile(m_dir.filePath(u"site/templates/clean.html"_s), "{loop $data $r}{$r[title]}{/loop}\n");
        // The empty catid gives a warning at column 28, the "c" of catid counted from the "{" at
        // column 1.
        writeFile(m_dir.filePath(u"site/templates/sub/warn.html"_s),
                  "{pc:content action=\"lists\" catid=\"\" num=\"5\"}{/pc}\n");
        // Holds an unmatched {/pc} but is no template file, so the folder run must not report it.
        writeFile(m_dir.filePath(u"site/templates/sub/notes.txt"_s), "{/pc}\n");
        writeFile(m_dir.filePath(u"utf8.html"_s), "\xef\xbb\xbf\xe6\xa0\x87\xe9\xa2\x98{if $n% ==0}{/if}\n");
        // It also begins with an unmatched {/pc}, yet only the encoding error is expected.
        writeFile(m_dir.filePath(u"broken.html"_s), "{/pc}\n<p>\xb1\xea\xcc\xe2\x80</p>\n");
        // The explicit length 14 (six letters, three control bytes, five for "{/pc}") keeps the
        // bytes after the first NUL, where a plain char pointer would stop.
        writeFile(m_dir.filePath(u"binary.html"_s), QByteArray("GIF89a\x01\x00\x00{/pc}", 14));
    }

    void reportsAndExitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");

        // Column 3 counts the two characters of 标题, not their four GBK bytes.
        QTest::newRow("GBK file, error after Chinese text")
            << QStringList{u"site/templates/gbk.html"_s} << 1
            << QStringList{u"site/templates/gbk.html:2:3: error: {/pc}前面没有对应的{pc:…}"_s};
        QTest::newRow("UTF-8 file with BOM")
            << QStringList{u"utf8.html"_s} << 1
            << QStringList{u"utf8.html:1:9: error: 运算符“%”后面缺少操作数"_s};
        QTest::newRow("warnings only: exit 0")
            << QStringList{u"site/templates/sub/warn.html"_s} << 0
            << QStringList{u"site/templates/sub/warn.html:1:28: warning: 属性 catid 的值是空的，请填写；空值会让这个属性被忽略"_s};
        QTest::newRow("clean file: silent") << QStringList{u"site/templates/clean.html"_s} << 0 << QStringList{};
        // The folder run goes into sub, skips notes.txt, says nothing for clean.html, and lists
        // gbk.html before sub/warn.html. One error makes the status 1.
        QTest::newRow("folder: template files only, in order")
            << QStringList{u"site/templates"_s} << 1
            << QStringList{u"site/templates/gbk.html:2:3: error: {/pc}前面没有对应的{pc:…}"_s,
                           u"site/templates/sub/warn.html:1:28: warning: 属性 catid 的值是空的，请填写；空值会让这个属性被忽略"_s};
        QTest::newRow("neither UTF-8 nor GBK: where the first odd byte is")
            << QStringList{u"broken.html"_s} << 1
            << QStringList{u"broken.html:2:6: error: 文件既不是 UTF-8 也不是 GBK/GB18030 编码，无法检查（无效字节 80 3C 2F 70（既不是 UTF-8 也不是 GBK））"_s};
        QTest::newRow("binary, with NUL bytes")
            << QStringList{u"binary.html"_s} << 1
            << QStringList{u"binary.html:1:1: error: 这是二进制文件，不是模板，无法检查"_s};
    }

    void reportsAndExitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        const Run run = runCheck(arguments, m_dir.path());
        // SkipEmptyParts drops the piece after the final newline, and silent output becomes an
        // empty list.
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), lines);
        QCOMPARE(run.exitCode, exitCode);
    }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList{};
        QTest::newRow("missing file") << QStringList{u"clean.html"_s, u"no-such-file.html"_s};
    }

    // A usage failure exits 2, apart from 1 for found errors, and writes only to standard error.
    void badUsage()
    {
        QFETCH(QStringList, arguments);
        const Run run = runCheck(arguments, m_dir.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(run.out.isEmpty());
    }

    // Without php on the PATH the check still runs, and says what it left
    // out; a note is no error.
    void withoutPhp()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // PATH points into the temporary folder at a directory nothing creates, so no php can be
        // found there.
        environment.insert(u"PATH"_s, m_dir.filePath(u"empty-bin"_s));
        const Run run = runCheck({u"site/templates/clean.html"_s}, m_dir.path(), environment);
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts),
                 QStringList{u"site/templates/clean.html:1:1: note: 没有找到 php，跳过了用 PHP 解析器的深入检查"_s});
        QCOMPARE(run.exitCode, 0);
    }

    // The check reads and never writes.
    void filesStayAsTheyWere()
    {
        const QString path = m_dir.filePath(u"site/templates/gbk.html"_s);
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        // Absolute path and no working directory; only the file's bytes afterwards matter, not the
        // report.
        runCheck({path});
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
    }

private:
    QTemporaryDir m_dir;
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, enough for QProcess.
QTEST_GUILESS_MAIN(CheckCli)
#include "tst_checkcli.moc"
