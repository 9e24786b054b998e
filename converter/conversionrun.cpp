#include "conversionrun.h"

#include "runmanifest.h"
#include "workerpool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSaveFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

// Each file is synced (the new bytes) and shares a sync of the manifest
// with the files recorded beside it: a run still waits on the disk more
// than it computes. This many threads keep the syncs overlapping and
// shared while holding no more than this many files in memory.
constexpr int kWritingThreads = 8;

bool readWhole(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"无法读取：%1"_s.arg(file.errorString());
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = u"无法读取：%1"_s.arg(file.errorString());
        return false;
    }
    return true;
}

// All or nothing: the file is its old bytes until the new ones are complete
// and synced, then the new ones in one rename. Unbuffered, because on a full
// disk a buffered QSaveFile cuts the file short at commit and still reports
// success; written straight through, the short write shows in write()'s
// count and the commit never happens.
bool replaceFile(const QString &path, QByteArrayView bytes, uint mode, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit()) {
        *error = u"无法写入（原文件未动）：%1"_s.arg(file.errorString());
        return false;
    }
#ifndef Q_OS_WIN
    if (mode != 0)
        ::chmod(QFile::encodeName(path).constData(), mode);
#else
    Q_UNUSED(mode);
#endif
    return true;
}

// A run killed while a file was being replaced leaves QSaveFile's
// half-written temporary beside it, named after the file with six more
// characters; it was never the file, so undo takes it away.
void removeInterruptedTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression temporary(u"\\A"_s + QRegularExpression::escape(info.fileName()) + u"\\.[A-Za-z0-9]{6}\\z"_s);
    const QStringList candidates = info.dir().entryList({info.fileName() + u".??????"_s}, QDir::Files | QDir::Hidden);
    for (const QString &name : candidates) {
        if (temporary.match(name).hasMatch())
            QFile::remove(info.dir().filePath(name));
    }
}

bool sameInode(const QString &a, const QString &b)
{
#ifndef Q_OS_WIN
    struct stat sa{};
    struct stat sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    return false;   // backups are copies there
#endif
}

// A run stopped between linking a file's backup and replacing the file
// leaves the file with two names (its manifest line may not even have been
// written): the backup's name goes, or the file would be refused as
// hard-linked from now on. It holds nothing the tree's file does not.
void releaseUnusedBackups(const QString &folder, const QString &root)
{
    const QString files = RunManifest::backupPathOf(folder, {});
    QDirIterator it(files, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString backup = it.next();
        if (sameInode(backup, root + u'/' + backup.mid(files.size())))
            QFile::remove(backup);
    }
}

} // namespace

qsizetype RunReport::count(FileOutcome::Result result) const
{
    return std::count_if(outcomes.begin(), outcomes.end(), [&](const FileOutcome &o) { return o.result == result; });
}

bool RunReport::clean() const
{
    return error.isEmpty() && !cancelled && count(FileOutcome::Blocked) == 0 && count(FileOutcome::Failed) == 0
        && count(FileOutcome::NotReached) == 0 && count(FileOutcome::Conflict) == 0;
}

QString outcomeText(FileOutcome::Result result)
{
    switch (result) {
    case FileOutcome::Converted:
        return u"已转换"_s;
    case FileOutcome::LeftAlone:
        return u"未改动"_s;
    case FileOutcome::Skipped:
        return u"已跳过"_s;
    case FileOutcome::Blocked:
        return u"受阻"_s;
    case FileOutcome::Failed:
        return u"失败"_s;
    case FileOutcome::NotReached:
        return u"已取消"_s;
    case FileOutcome::Restored:
        return u"已恢复"_s;
    case FileOutcome::Conflict:
        return u"之后又被改动，未恢复"_s;
    }
    return {};
}

RunReport runPlan(const Plan &plan, ProgressMonitor *monitor)
{
    RunReport report;
    report.outcomes.resize(plan.entries.size());
    QList<qsizetype> work;
    qint64 bytesTotal = 0;
    for (qsizetype i = 0; i < plan.entries.size(); ++i) {
        const PlanEntry &entry = plan.entries[i];
        FileOutcome &outcome = report.outcomes[i];
        outcome.relativePath = entry.file.relativePath;
        switch (entry.verdict.action) {
        case Action::Convert:
            outcome.result = FileOutcome::NotReached;
            work.append(i);
            bytesTotal += entry.file.size;
            break;
        case Action::SkipBinary:
            outcome.result = FileOutcome::Skipped;
            break;
        case Action::Blocked:
            outcome.result = FileOutcome::Blocked;
            outcome.message = entry.verdict.problems.isEmpty() ? QString() : entry.verdict.problems.first().message;
            break;
        default:
            outcome.result = FileOutcome::LeftAlone;
            break;
        }
    }
    if (monitor) {
        monitor->filesTotal = work.size();
        monitor->bytesTotal = bytesTotal;
        monitor->filesDone = 0;
        monitor->bytesDone = 0;
    }
    if (work.isEmpty())
        return report;

    RunManifest manifest;
    if (!manifest.create(plan.root, encodingName(plan.settings.target), QDateTime::currentDateTime(), &report.error))
        return report;
    report.backupFolder = manifest.folder();
    report.manifestPath = manifest.manifestPath();

    runInParallel(work.size(), [&](qsizetype k) {
        const PlanEntry &entry = plan.entries[work[k]];
        FileOutcome &outcome = report.outcomes[work[k]];
        if (monitor)
            monitor->setCurrentFile(entry.file.relativePath);
        QByteArray bytes;
        QString error;
        if (!readWhole(entry.file.absolutePath, &bytes, &error)) {
            outcome = {entry.file.relativePath, FileOutcome::Failed, error};
        } else {
            const FileVerdict verdict = examineEntry(plan, entry, bytes);
            uint mode = entry.file.mode;
#ifndef Q_OS_WIN
            struct stat st{};
            if (::stat(QFile::encodeName(entry.file.absolutePath).constData(), &st) == 0)
                mode = st.st_mode & 07777;
#endif
            if (verdict.action != Action::Convert || verdict.kind != entry.verdict.kind) {
                outcome = {entry.file.relativePath, FileOutcome::Blocked, u"文件在预览之后被改动：未处理"_s};
            } else {
                const RunManifest::Entry record{entry.file.relativePath, RunManifest::hashOf(bytes),
                                                RunManifest::hashOf(verdict.output),
                                                mode};
                const qint64 ticket = manifest.record(record, entry.file.absolutePath, bytes, &error);
                if (ticket == 0 || !manifest.durable(ticket, &error)) {
                    outcome = {entry.file.relativePath, FileOutcome::Failed, error};
                } else if (!replaceFile(entry.file.absolutePath, verdict.output, record.mode, &error)) {
                    // Still the old bytes, so nothing to undo; a linked
                    // backup would leave it with two names.
                    manifest.forget(entry.file.relativePath);
                    outcome = {entry.file.relativePath, FileOutcome::Failed, error};
                } else {
                    outcome = {entry.file.relativePath, FileOutcome::Converted, {}};
                }
            }
        }
        if (monitor) {
            ++monitor->filesDone;
            monitor->bytesDone += entry.file.size;
        }
    }, monitor ? &monitor->cancelRequested : nullptr, kWritingThreads);
    report.cancelled = monitor && monitor->cancelRequested;
    return report;
}

RunReport undoRun(const QString &manifestPath, ProgressMonitor *monitor)
{
    RunReport report;
    const auto contents = RunManifest::read(manifestPath, &report.error);
    if (!contents)
        return report;
    report.backupFolder = contents->folder;
    report.manifestPath = manifestPath;
    report.outcomes.resize(contents->entries.size());
    if (monitor) {
        monitor->filesTotal = contents->entries.size();
        monitor->filesDone = 0;
    }
    runInParallel(contents->entries.size(), [&](qsizetype k) {
        const RunManifest::Entry &entry = contents->entries[k];
        FileOutcome &outcome = report.outcomes[k];
        outcome.relativePath = entry.relativePath;
        const QString path = contents->root + u'/' + entry.relativePath;
        removeInterruptedTemporaries(path);
        if (monitor) {
            monitor->setCurrentFile(entry.relativePath);
            ++monitor->filesDone;
        }
        QByteArray current;
        QString error;
        const bool exists = QFileInfo::exists(path);
        if (exists && !readWhole(path, &current, &error)) {
            outcome = {entry.relativePath, FileOutcome::Failed, error};
            return;
        }
        const QByteArray currentHash = exists ? RunManifest::hashOf(current) : QByteArray();
        if (exists && currentHash == entry.oldHash) {
            // Never replaced (the run stopped first) or already put back.
            outcome.result = FileOutcome::LeftAlone;
            return;
        }
        if (exists && currentHash != entry.newHash) {
            outcome = {entry.relativePath, FileOutcome::Conflict, u"转换之后又被改动：未恢复"_s};
            return;
        }
        QByteArray original;
        if (!readWhole(RunManifest::backupPathOf(contents->folder, entry.relativePath), &original, &error)
            || RunManifest::hashOf(original) != entry.oldHash) {
            outcome = {entry.relativePath, FileOutcome::Failed, u"备份缺失或已损坏：未恢复"_s};
            return;
        }
        if (!replaceFile(path, original, entry.mode, &error)) {
            outcome = {entry.relativePath, FileOutcome::Failed, error};
            return;
        }
        outcome.result = FileOutcome::Restored;
    }, nullptr, kWritingThreads);
    releaseUnusedBackups(contents->folder, contents->root);
    return report;
}

} // namespace tessavel::converter
