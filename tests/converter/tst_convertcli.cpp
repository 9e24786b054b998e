/*
 * Runs the command-line converter as a separate process, whose path comes from the
 * TESSAVEL_CONVERT build definition. It runs against a small template tree that init rebuilds in a
 * fresh temporary folder before every test. convert gathers the exit status and both output
 * streams. snapshot maps each file path under a folder to its bytes, so a test can prove a tree
 * unchanged. The tests cover exit codes, dry runs, JSON output, include and exclude patterns, and
 * a run killed partway and then undone from its manifest.
 */
#include "fixturefiles.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// status holds the exit code of a normal exit and is -1 after a crash exit.
struct Outcome
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to two minutes, then reads stdout and stderr in full; a crash exit yields status -1
// instead of the exit code.
Outcome convert(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TESSAVEL_CONVERT), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// Hidden files and all subfolders are included; keys are full paths, so two snapshots of the same
// folder compare path by path.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = fixture::read(path);
    }
    return files;
}

// A template with a template tag, CRLF line ends, a numbered heading and 1500 repeated characters
// of padding.
QString gbkTemplate(int n)
{
    return u"{template \"content\",\"header\"}\r\n<div class=\"main\">第%1篇 文章标题</div>\r\n"_s.arg(n) + QString(1500, u'字');
}

} // namespace

class ConvertCliTest final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exitStatus_data();
    void exitStatus();
    void dryRunWritesNothing();
    void jsonNamesLineAndColumn();
    void includeAndExcludePatterns();
    void killedMidRunThenUndone();

private:
    // Held by unique_ptr so init can swap in a new temporary folder before each test, deleting the
    // previous one and its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

// Builds default/ with a GBK page, a GBK stylesheet and a UTF-8 script.
void ConvertCliTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(u"default"_s);
    fixture::write(m_root + u"/content/index.html"_s, fixture::gbk(gbkTemplate(1)));
    fixture::write(m_root + u"/statics/css/style.css"_s, fixture::gbk(u"body { font-family: \"宋体\"; }"_s));
    fixture::write(m_root + u"/statics/js/formvalidator.js"_s, fixture::utf8(u"var m = \"请输入\";"_s));
}

// Expected codes: 0 when every file is fine, 1 when a file is blocked, in both a dry run and a
// real run, and 2 for a bad command line: no target, an unknown target or source, an unknown
// option, or --undo together with --to.
void ConvertCliTest::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("plantBlocked");
    QTest::addColumn<int>("status");

    QTest::newRow("all well") << QStringList{u"--to"_s, u"utf-8"_s, u"--dry-run"_s} << false << 0;
    QTest::newRow("blocked file") << QStringList{u"--to"_s, u"gbk"_s, u"--dry-run"_s} << true << 1;
    QTest::newRow("blocked file, run") << QStringList{u"--to"_s, u"gbk"_s} << true << 1;
    QTest::newRow("no target") << QStringList{u"--dry-run"_s} << false << 2;
    QTest::newRow("unknown target") << QStringList{u"--to"_s, u"latin1"_s} << false << 2;
    QTest::newRow("unknown source") << QStringList{u"--to"_s, u"gbk"_s, u"--from"_s, u"big5"_s} << false << 2;
    QTest::newRow("unknown option") << QStringList{u"--to"_s, u"gbk"_s, u"--frobnicate"_s} << false << 2;
    QTest::newRow("undo with a target") << QStringList{u"--undo"_s, u"x.jsonl"_s, u"--to"_s, u"gbk"_s} << false << 2;
}

void ConvertCliTest::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, plantBlocked);
    QFETCH(int, status);
    // A UTF-8 footer containing © cannot be written as GBK, which blocks it.
    if (plantBlocked)
        fixture::write(m_root + u"/content/footer.html"_s, fixture::utf8(u"<p>版权所有 © 2024</p>"_s));
    // Every row except the undo one gets the root folder as its last argument.
    if (!arguments.contains(u"--undo"_s))
        arguments << m_root;
    const Outcome outcome = convert(arguments);
    // On a mismatch, the converter's stderr is shown.
    QVERIFY2(outcome.status == status, outcome.err.constData());
}

void ConvertCliTest::dryRunWritesNothing()
{
    // The snapshot covers the temporary folder, the parent of default, so a backup folder created
    // beside the tree would also show up; the directory listing confirms default is the only
    // folder.
    const auto before = snapshot(m_dir->path());
    const Outcome outcome = convert({u"--to"_s, u"utf-8"_s, u"--dry-run"_s, m_root});
    QCOMPARE(outcome.status, 0);
    QVERIFY(outcome.out.contains("content/index.html"));
    QCOMPARE(snapshot(m_dir->path()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"default"_s});
}

// The footer's second line is "版权所有 © 2024</p>", with four characters and a space before ©, hence
// column 6. The JSON has a top-level target and a files array whose entries carry a path relative
// to the root, an encoding, an action and problems with line, column and blocking.
void ConvertCliTest::jsonNamesLineAndColumn()
{
    fixture::write(m_root + u"/content/footer.html"_s, fixture::utf8(u"<p>\n版权所有 © 2024</p>"_s));
    const Outcome outcome = convert({u"--to"_s, u"gbk"_s, u"--dry-run"_s, u"--json"_s, m_root});
    QCOMPARE(outcome.status, 1);
    QJsonParseError error;
    const QJsonObject plan = QJsonDocument::fromJson(outcome.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(plan.value(u"target"_s).toString(), u"GBK"_s);
    QJsonObject footer;
    for (const QJsonValue &file : plan.value(u"files"_s).toArray()) {
        if (file[u"path"_s].toString() == u"content/footer.html"_s)
            footer = file.toObject();
    }
    QCOMPARE(footer.value(u"encoding"_s).toString(), u"UTF-8"_s);
    QCOMPARE(footer.value(u"action"_s).toString(), u"受阻"_s);
    const QJsonObject problem = footer.value(u"problems"_s).toArray().first().toObject();
    QCOMPARE(problem.value(u"line"_s).toInt(), 2);
    QCOMPARE(problem.value(u"column"_s).toInt(), 6);
    QVERIFY(problem.value(u"blocking"_s).toBool());
}

void ConvertCliTest::includeAndExcludePatterns()
{
    const QByteArray html = fixture::read(m_root + u"/content/index.html"_s);
    QCOMPARE(convert({u"--to"_s, u"utf-8"_s, u"--include"_s, u"*.css"_s, m_root}).status, 0);
    QCOMPARE(fixture::read(m_root + u"/statics/css/style.css"_s), fixture::utf8(u"body { font-family: \"宋体\"; }"_s));
    QCOMPARE(fixture::read(m_root + u"/content/index.html"_s), html);
    QCOMPARE(convert({u"--to"_s, u"utf-8"_s, u"--exclude"_s, u"content/*"_s, m_root}).status, 0);
    QCOMPARE(fixture::read(m_root + u"/content/index.html"_s), html);
}

// Writes 3000 GBK templates over 30 subfolders and waits until the backup manifest has more than
// 200 lines, then kills the converter outright. Each file must then hold either its whole old
// bytes or its whole new bytes, and no more files may have changed than the manifest records.
// Afterwards, --undo from that manifest must restore the tree exactly.
void ConvertCliTest::killedMidRunThenUndone()
{
    // Large enough that the run is still going when it is killed.
    constexpr int kFiles = 3000;
    for (int i = 0; i < kFiles; ++i)
        fixture::write(m_root + u"/big/%1/t%2.html"_s.arg(i % 30).arg(i), fixture::gbk(gbkTemplate(i)));
    const auto before = snapshot(m_root);

    QProcess process;
    process.start(QStringLiteral(TESSAVEL_CONVERT), {u"--to"_s, u"utf-8"_s, m_root});
    QVERIFY(process.waitForStarted());
    QString manifest;
    // Kill it once some files are done: the manifest shows them.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        // The backup folder sits beside the root and is named after it, followed by a fixed suffix
        // and a varying part matched by the wildcard.
        const QStringList backups = QDir(m_dir->path()).entryList({u"default-编码转换备份-*"_s}, QDir::Dirs);
        if (backups.isEmpty())
            return false;
        manifest = m_dir->filePath(backups.first() + u"/manifest.jsonl"_s);
        // The manifest's newline count serves as the measure of progress.
        return fixture::read(manifest).count('\n') > 200;
    }(), 60000);
    // SIGKILL on Linux, TerminateProcess on Windows: no chance to tidy up.
    process.kill();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // recorded serves as an upper bound on how many files may have changed.
    const qsizetype recorded = fixture::read(manifest).count('\n') - 1;
    QVERIFY2(recorded < kFiles, "the run finished before the kill");

    // Every file is its old bytes or its new bytes, never anything between;
    // beside a file being replaced at the kill there may be the temporary
    // its new bytes were going into, which undo removes.
    qsizetype converted = 0;
    const auto after = snapshot(m_root);
    // Any new path must be an existing path plus a seven-character suffix beginning with a dot:
    // the temporary left by a replacement that the kill cut short.
    for (const QString &path : after.keys()) {
        if (!before.contains(path)) {
            QVERIFY2(before.contains(path.chopped(7)) && path.at(path.size() - 7) == u'.', qPrintable(path));
        }
    }
    for (auto i = before.cbegin(); i != before.cend(); ++i) {
        // A changed file must decode as UTF-8 to text that re-encodes to exactly its original GBK
        // bytes, so a half-written file fails here.
        const QByteArray now = after.value(i.key());
        if (now == i.value())
            continue;
        const QString text = QString::fromUtf8(now);
        QVERIFY2(fixture::gbk(text) == i.value(), qPrintable(i.key()));
        ++converted;
    }
    QVERIFY(converted > 0);
    QVERIFY(converted <= recorded);

    const Outcome undone = convert({u"--undo"_s, manifest});
    QVERIFY2(undone.status == 0, undone.err.constData());
    // The whole snapshot must match, so undo must also remove the leftover temporaries.
    QCOMPARE(snapshot(m_root), before);
    // A file killed between its backup and its replacement shared its inode
    // with the backup; after undo nothing is left hard-linked, so the tree
    // can be planned again as a whole.
    const Outcome again = convert({u"--to"_s, u"utf-8"_s, u"--dry-run"_s, m_root});
    // In the dry run's output, any non-empty line that does not begin with 转换 and a tab is a file
    // the planner refused; those lines are shown if the status is not 0.
    QByteArrayList refused;
    for (const QByteArray &line : again.out.split('\n')) {
        if (!line.isEmpty() && !line.startsWith(u"转换\t"_s.toUtf8()))
            refused.append(line);
    }
    QVERIFY2(again.status == 0, refused.join('\n').constData());
}

QTEST_GUILESS_MAIN(ConvertCliTest)
#include "tst_convertcli.moc"
