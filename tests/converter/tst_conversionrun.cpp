/*
 * Tests the encoding converter end to end on temporary trees. Each test writes fixture files,
 * builds a plan with makePlan, carries it out with runPlan and checks the bytes, modes and times
 * left on disk; many then undo through undoRun, using only the manifest path the run reported. The
 * plan is made before the run and runPlan is held to it, so a file edited in between is blocked,
 * and undo leaves alone files edited after the run. POSIX calls (stat, chmod, link, mount) set up
 * permissions, hard links and a full disk.
 */
#include "conversionplan.h"
#include "conversionrun.h"
#include "fixturefiles.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessavel;
using namespace tessavel::converter;
using namespace Qt::StringLiterals;

namespace {

// Keeps the permission bits only; 07777 drops the file-type bits, so results compare directly with
// values such as 0640.
uint modeOf(const QString &path)
{
    struct stat st{};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// A linear search by relative path; it returns null when the plan has no such entry, and callers
// check for that before dereferencing.
const PlanEntry *entryFor(const Plan &plan, const QString &relativePath)
{
    for (const PlanEntry &entry : plan.entries) {
        if (entry.file.relativePath == relativePath)
            return &entry;
    }
    return nullptr;
}

// A page with a literal {CHARSET} declaration, one CRLF and one LF line end, and 200 copies of one
// Chinese character; n makes each page's text distinct.
QString gbkPage(int n)
{
    return u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset={CHARSET}\" />\r\n<title>第%1页 宋体</title>\n"_s.arg(n)
         + QString(200, u'文');
}

// Plans a single root for one target encoding, with nothing in the second setting, filtered by the
// default extension list.
Plan planFor(const QString &root, Encoding target)
{
    return makePlan({root}, {target, std::nullopt}, FileFilter::fromExtensions(FileFilter::defaultExtensions()));
}

} // namespace

class ConversionRunTest final : public QObject
{
    Q_OBJECT

private slots:
    void runThenUndoByteForByte();
    void filesThatMustNotBeTouched_data();
    void filesThatMustNotBeTouched();
    void eachRealFileOnce();
    void linkedScriptKeepsOrChangesItsCharset();
    void folderMajorityDecidesAmbiguousFiles();
    void fileChangedAfterThePlanIsBlocked();
    void undoLeavesLaterEditsAlone();
    void cancelLeavesEveryFileOldOrNew();
    void fullDiskLosesNothing();
};

void ConversionRunTest::runThenUndoByteForByte()
{
    // The tree lives in the subfolder "default" of outer, so the backup folder the run creates
    // beside it is also removed with outer.
    QTemporaryDir outer;
    const QString root = outer.filePath(u"default"_s);
    fixture::write(root + u"/content/show.html"_s, fixture::gbk(gbkPage(1)));
    fixture::write(root + u"/content/list.php"_s, fixture::gbk(u"<?php defined('IN_PHPCMS') or exit('No permission'); ?>\r\n<p>列表</p>"_s));
    fixture::write(root + u"/js/formvalidator.js"_s, fixture::utf8(u"// 表单验证\n"_s));
    fixture::write(root + u"/js/plain.js"_s, "var a = 1;\n");
    fixture::write(root + u"/images/logo.gif"_s, "GIF89a\x01\x00\x01\x00");
    ::chmod(QFile::encodeName(root + u"/content/list.php"_s).constData(), 0640);
    ::chmod(QFile::encodeName(root + u"/content/show.html"_s).constData(), 0755);

    // Bytes and modification times of every file, the picture included, are recorded for the
    // comparisons after the run and after undo.
    QMap<QString, QByteArray> before;
    QMap<QString, QDateTime> mtimes;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        before[path] = fixture::read(path);
        mtimes[path] = QFileInfo(path).lastModified();
    }
    // A short pause so that a rewritten file's modification time can differ from the recorded one.
    QThread::msleep(20);

    const Plan plan = planFor(root, Encoding::Utf8);
    QCOMPARE(plan.entries.size(), 4);   // the picture is not among the extensions
    // The two GBK files are the ones to convert; the two scripts are not.
    QCOMPARE(plan.count(Action::Convert), 2);
    const RunReport report = runPlan(plan);
    QVERIFY2(report.clean(), qPrintable(report.error));
    QCOMPARE(report.count(FileOutcome::Converted), 2);

    // The text is only re-encoded; the literal {CHARSET} in the page stays as it was.
    QCOMPARE(fixture::read(root + u"/content/show.html"_s), fixture::utf8(gbkPage(1)));
    // Permissions set before the run survive conversion, both the 0640 and the executable 0755.
    QCOMPARE(modeOf(root + u"/content/list.php"_s), 0640u);
    QCOMPARE(modeOf(root + u"/content/show.html"_s), 0755u);
    QVERIFY(QFileInfo(root + u"/content/list.php"_s).lastModified() > mtimes[root + u"/content/list.php"_s]);
    // Already in the target: same bytes and the same time.
    QCOMPARE(fixture::read(root + u"/js/formvalidator.js"_s), before[root + u"/js/formvalidator.js"_s]);
    QCOMPARE(QFileInfo(root + u"/js/formvalidator.js"_s).lastModified(), mtimes[root + u"/js/formvalidator.js"_s]);

    // The backup sits beside the tree, named with the run's time.
    QVERIFY(report.backupFolder.startsWith(outer.filePath(u"default-编码转换备份-"_s)));
    QVERIFY(QFileInfo::exists(report.manifestPath));
    QCOMPARE(fixture::read(report.backupFolder + u"/files/content/show.html"_s), before[root + u"/content/show.html"_s]);
    // The backup keeps the original's bytes by a name of its own, which
    // must not leave the converted file looking hard-linked to a new plan.
    QCOMPARE(planFor(root, Encoding::Gbk).count(Action::Blocked), 0);

    const RunReport undone = undoRun(report.manifestPath);
    QVERIFY(undone.clean());
    QCOMPARE(undone.count(FileOutcome::Restored), 2);
    // Every recorded file, converted or not, matches its earlier bytes after undo.
    for (auto i = before.cbegin(); i != before.cend(); ++i)
        QCOMPARE(fixture::read(i.key()), i.value());
    QCOMPARE(modeOf(root + u"/content/list.php"_s), 0640u);
    // Undoing twice changes nothing more.
    QCOMPARE(undoRun(report.manifestPath).count(FileOutcome::Restored), 0);
}

// Each row names a kind of item the scan must refuse, together with a fragment of the refusal text
// expected for it.
void ConversionRunTest::filesThatMustNotBeTouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("link out of the tree") << u"link-out"_s << u"符号链接指向所选文件夹之外"_s;
    QTest::newRow("folder link out of the tree") << u"folder-link-out"_s << u"符号链接指向所选文件夹之外"_s;
    QTest::newRow("read-only, also for root") << u"read-only"_s << u"只读文件"_s;
    QTest::newRow("name not UTF-8") << u"bad-name"_s << u"文件名不是有效的 UTF-8"_s;
    QTest::newRow("too large") << u"large"_s << u"文件大于 1 MB"_s;
    QTest::newRow("hard link") << u"hard-link"_s << u"多个硬链接"_s;
}

void ConversionRunTest::filesThatMustNotBeTouched()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir outer;
    const QString root = outer.filePath(u"tree"_s);
    // The outside folder sits beside the tree in outer; the link cases point from the tree to its
    // file.
    const QString outside = outer.filePath(u"outside"_s);
    const QByteArray gbk = fixture::gbk(gbkPage(2));
    fixture::write(outside + u"/secret.html"_s, gbk);
    fixture::write(root + u"/ok.html"_s, gbk);
    // victim is the file whose bytes must survive the run; it stays empty for bad-name, which is
    // checked separately below.
    QString victim;
    if (kind == u"link-out") {
        victim = outside + u"/secret.html"_s;
        QVERIFY(QFile::link(victim, root + u"/linked.html"_s));
    } else if (kind == u"folder-link-out") {
        victim = outside + u"/secret.html"_s;
        QVERIFY(QFile::link(outside, root + u"/linked"_s));
    } else if (kind == u"read-only") {
        victim = root + u"/locked.html"_s;
        fixture::write(victim, gbk);
        ::chmod(QFile::encodeName(victim).constData(), 0444);
    } else if (kind == u"bad-name") {
        // The raw bytes go straight to fopen, not through Qt's name encoding, so the name on disk
        // is not valid UTF-8.
        const QByteArray name = QFile::encodeName(root) + "/\xCA\xD7\xD2\xB3.html";  // 首页 in GBK
        FILE *f = std::fopen(name.constData(), "wb");
        QVERIFY(f);
        std::fwrite(gbk.constData(), 1, gbk.size(), f);
        std::fclose(f);
    } else if (kind == u"hard-link") {
        victim = outside + u"/secret.html"_s;
        QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(root + u"/hard.html"_s).constData()), 0);
    } else if (kind == u"large") {
        victim = root + u"/huge.txt"_s;
        // 600 × 1024 Chinese characters at two GBK bytes each come to 1,228,800 bytes, over the
        // limit set below.
        fixture::write(victim, fixture::gbk(QString(600 * 1024, u'大')));
    }
    const QByteArray victimBefore = victim.isEmpty() ? QByteArray() : fixture::read(victim);

    TreeScanLimits limits;
    // 1 << 20 is 1,048,576 bytes.
    limits.largestFile = 1 << 20;
    const Plan plan = makePlan({root}, {Encoding::Utf8, std::nullopt},
                               FileFilter::fromExtensions(FileFilter::defaultExtensions()), nullptr, limits);
    // Every row plans two entries: ok.html and the one refused item.
    QCOMPARE(plan.entries.size(), 2);
    const auto refused = std::find_if(plan.entries.begin(), plan.entries.end(),
                                      [](const PlanEntry &e) { return !e.file.refusal.isEmpty(); });
    QVERIFY(refused != plan.entries.end());
    QVERIFY2(refused->file.refusal.contains(message), qPrintable(refused->file.refusal));
    QCOMPARE(refused->verdict.action, Action::Blocked);

    const RunReport report = runPlan(plan);
    QCOMPARE(report.count(FileOutcome::Converted), 1);
    QCOMPARE(report.count(FileOutcome::Blocked), 1);
    // A blocked file leaves the run not clean, although nothing failed.
    QVERIFY(!report.clean());
    if (!victim.isEmpty())
        QCOMPARE(fixture::read(victim), victimBefore);
    if (kind == u"bad-name") {
        const QByteArray name = QFile::encodeName(root) + "/\xCA\xD7\xD2\xB3.html";
        QCOMPARE(::access(name.constData(), F_OK), 0);
        // The neighbour ok.html was still converted, so one refusal does not stop the run.
        QCOMPARE(fixture::read(root + u"/ok.html"_s), fixture::utf8(gbkPage(2)));
        // QTemporaryDir cannot name it to remove it.
        ::unlink(name.constData());
    }
}

// The file can be reached three ways: by its real path, through a file symlink and through a
// folder symlink. The plan lists it only once.
void ConversionRunTest::eachRealFileOnce()
{
    QTemporaryDir outer;
    const QString root = outer.filePath(u"tree"_s);
    const QByteArray gbk = fixture::gbk(gbkPage(3));
    fixture::write(root + u"/real/page.html"_s, gbk);
    QVERIFY(QFile::link(root + u"/real/page.html"_s, root + u"/alias.html"_s));
    QVERIFY(QFile::link(root + u"/real"_s, root + u"/mirror"_s));
    const Plan plan = planFor(root, Encoding::Utf8);
    QCOMPARE(plan.entries.size(), 1);
    const RunReport report = runPlan(plan);
    QVERIFY(report.clean());
    // Converted once, through its real name; the links lead to the new bytes.
    QCOMPARE(fixture::read(root + u"/alias.html"_s), fixture::utf8(gbkPage(3)));
    QCOMPARE(fixture::read(root + u"/mirror/page.html"_s), fixture::utf8(gbkPage(3)));
    // The alias is still a link, not a converted copy in its own right.
    QVERIFY(QFileInfo(root + u"/alias.html"_s).isSymLink());
}

// Converting to UTF-8, the script tag declaring gbk changes to utf-8, while the one that already
// declares UTF-8 is kept as written, capitals included.
void ConversionRunTest::linkedScriptKeepsOrChangesItsCharset()
{
    QTemporaryDir outer;
    const QString root = outer.filePath(u"tree"_s);
    // A GBK tree: its own script in GBK, the validator in UTF-8.
    fixture::write(root + u"/index.html"_s,
                   fixture::gbk(u"<script src=\"js/own.js\" charset=\"gbk\"></script>\n<script src=\"js/formvalidator.js\" charset=\"UTF-8\"></script>\n首页"_s));
    fixture::write(root + u"/js/own.js"_s, fixture::gbk(u"alert('你好');"_s));
    fixture::write(root + u"/js/formvalidator.js"_s, fixture::utf8(u"var tip = '请输入';"_s));
    QVERIFY(runPlan(planFor(root, Encoding::Utf8)).clean());
    QCOMPARE(fixture::read(root + u"/index.html"_s),
             fixture::utf8(u"<script src=\"js/own.js\" charset=\"utf-8\"></script>\n<script src=\"js/formvalidator.js\" charset=\"UTF-8\"></script>\n首页"_s));
}

// Two GBK pages make GBK the majority in gbk/, and one UTF-8 page does the same in utf/; the same
// ambiguous bytes are then judged by their folder.
void ConversionRunTest::folderMajorityDecidesAmbiguousFiles()
{
    QTemporaryDir outer;
    const QString root = outer.filePath(u"tree"_s);
    // Valid both ways, nothing declared: 宋体 in UTF-8 or 瀹嬩綋 in GBK.
    const QByteArray ambiguous("<b>\xE5\xAE\x8B\xE4\xBD\x93</b>");
    fixture::write(root + u"/gbk/a.html"_s, fixture::gbk(u"<p>中文页面，标点。</p>"_s));
    fixture::write(root + u"/gbk/b.html"_s, fixture::gbk(u"<p>第二个页面。</p>"_s));
    fixture::write(root + u"/gbk/odd.html"_s, ambiguous);
    fixture::write(root + u"/utf/a.html"_s, fixture::utf8(u"<p>中文页面，标点。</p>"_s));
    fixture::write(root + u"/utf/odd.html"_s, ambiguous);
    const Plan plan = planFor(root, Encoding::Utf8);
    const PlanEntry *inGbk = entryFor(plan, u"gbk/odd.html"_s);
    const PlanEntry *inUtf = entryFor(plan, u"utf/odd.html"_s);
    QVERIFY(inGbk && inUtf);
    QCOMPARE(inGbk->verdict.kind, SourceKind::Gbk);
    QCOMPARE(inGbk->verdict.reason, DetectionReason::FolderMajority);
    QCOMPARE(inGbk->verdict.action, Action::Convert);
    QCOMPARE(inUtf->verdict.kind, SourceKind::Utf8);
    QCOMPARE(inUtf->verdict.reason, DetectionReason::FolderMajority);
    QCOMPARE(inUtf->verdict.action, Action::AlreadyInTarget);
}

// The file is overwritten between makePlan and runPlan, so the run blocks it and keeps the edit.
void ConversionRunTest::fileChangedAfterThePlanIsBlocked()
{
    QTemporaryDir outer;
    const QString root = outer.filePath(u"tree"_s);
    fixture::write(root + u"/a.html"_s, fixture::gbk(gbkPage(4)));
    const Plan plan = planFor(root, Encoding::Utf8);
    const QByteArray edited = fixture::utf8(u"改过了"_s);
    fixture::write(root + u"/a.html"_s, edited);
    const RunReport report = runPlan(plan);
    QCOMPARE(report.count(FileOutcome::Blocked), 1);
    QCOMPARE(fixture::read(root + u"/a.html"_s), edited);
}

// b.html is edited after the run; undo restores a.html, reports b.html as a conflict and keeps the
// edit.
void ConversionRunTest::undoLeavesLaterEditsAlone()
{
    QTemporaryDir outer;
    const QString root = outer.filePath(u"tree"_s);
    fixture::write(root + u"/a.html"_s, fixture::gbk(gbkPage(5)));
    fixture::write(root + u"/b.html"_s, fixture::gbk(gbkPage(6)));
    const RunReport report = runPlan(planFor(root, Encoding::Utf8));
    QVERIFY(report.clean());
    const QByteArray edited = fixture::utf8(u"作者之后改过"_s);
    fixture::write(root + u"/b.html"_s, edited);
    const RunReport undone = undoRun(report.manifestPath);
    QCOMPARE(undone.count(FileOutcome::Restored), 1);
    QCOMPARE(undone.count(FileOutcome::Conflict), 1);
    QCOMPARE(fixture::read(root + u"/a.html"_s), fixture::gbk(gbkPage(5)));
    QCOMPARE(fixture::read(root + u"/b.html"_s), edited);
}

void ConversionRunTest::cancelLeavesEveryFileOldOrNew()
{
    QTemporaryDir outer;
    const QString root = outer.filePath(u"tree"_s);
    // Enough files that the run is still working when the first 20 are done; they are spread over
    // ten folders by i % 10.
    constexpr int kFiles = 600;
    for (int i = 0; i < kFiles; ++i)
        fixture::write(root + u"/d%1/p%2.html"_s.arg(i % 10).arg(i), fixture::gbk(gbkPage(i)));
    const Plan plan = planFor(root, Encoding::Utf8);
    ProgressMonitor monitor;
    RunReport report;
    // The run works on its own thread and reads the monitor; once filesDone reaches 20, the test
    // sets cancelRequested, and QTRY polls for up to 20 seconds.
    QThread *worker = QThread::create([&] { report = runPlan(plan, &monitor); });
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(monitor.filesDone >= 20, 20000);
    monitor.cancelRequested = true;
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(report.cancelled);
    const qsizetype converted = report.count(FileOutcome::Converted);
    QVERIFY2(converted < kFiles, "the run ended before it could be cancelled");
    // Every file the run did not convert is reported as not reached.
    QCOMPARE(report.count(FileOutcome::NotReached), kFiles - converted);
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray now = fixture::read(root + u"/d%1/p%2.html"_s.arg(i % 10).arg(i));
        // Each file holds either all of its old bytes or all of its new ones, never a mix.
        QVERIFY(now == fixture::gbk(gbkPage(i)) || now == fixture::utf8(gbkPage(i)));
    }
    // Undoing a cancelled run restores every file that was converted before the stop.
    QVERIFY(undoRun(report.manifestPath).clean());
    for (int i = 0; i < kFiles; ++i)
        QCOMPARE(fixture::read(root + u"/d%1/p%2.html"_s.arg(i % 10).arg(i)), fixture::gbk(gbkPage(i)));
}

void ConversionRunTest::fullDiskLosesNothing()
{
    if (::geteuid() != 0)
        QSKIP("a full disk needs a small tmpfs, and mounting one needs root; not root here");
    QTemporaryDir mountPoint;
    // A tmpfs of 256 KiB.
    if (::mount("tessavel-full", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP(qPrintable(u"cannot mount a small tmpfs here (%1); a loop device needs the same right"_s.arg(QString::fromLocal8Bit(strerror(errno)))));
    // Lazy unmount on every exit from the test, failed checks included.
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH); });
    const QString root = mountPoint.filePath(u"tree"_s);
    // GBK grows by half in UTF-8, and every original is also backed up:
    // the disk fills in the middle of the run.
    constexpr int kFiles = 40;
    // 1500 Chinese characters take 3000 bytes in GBK and 4500 in UTF-8; 40 originals and their
    // backups already need about 240 KB of the 256 KiB.
    const QString text = QString(1500, u'满');
    for (int i = 0; i < kFiles; ++i)
        fixture::write(root + u"/f%1.txt"_s.arg(i, 2, 10, QLatin1Char('0')), fixture::gbk(text + QString::number(i)));
    const RunReport report = runPlan(planFor(root, Encoding::Utf8));
    QVERIFY(!report.clean());
    QVERIFY(report.count(FileOutcome::Failed) > 0);
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray now = fixture::read(root + u"/f%1.txt"_s.arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(now == fixture::gbk(text + QString::number(i)) || now == fixture::utf8(text + QString::number(i)));
    }
    // With room again, undo brings every original back.
    QCOMPARE(::mount("tessavel-full", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", MS_REMOUNT, "size=4m"), 0);
    // With no manifest written there is nothing to undo, and the loop below then requires every
    // file to still hold its original bytes.
    if (!report.manifestPath.isEmpty())
        QVERIFY(undoRun(report.manifestPath).clean());
    for (int i = 0; i < kFiles; ++i)
        QCOMPARE(fixture::read(root + u"/f%1.txt"_s.arg(i, 2, 10, QLatin1Char('0'))), fixture::gbk(text + QString::number(i)));
}

QTEST_GUILESS_MAIN(ConversionRunTest)
#include "tst_conversionrun.moc"
