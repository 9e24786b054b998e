/*
 * Builds a Plan without writing anything. The chosen tree is scanned and every file is examined in
 * parallel; files valid as both UTF-8 and GBK are then examined again using the leaning of their
 * folder. convertedPaths is filled only after that, and pages whose charset references name a
 * converted file are examined once more so they can become Convert too. reexamine redoes one entry
 * and keeps convertedPaths in step.
 */
#include "conversionplan.h"

#include "workerpool.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QUrl>

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

// E.g. "js/a.js" gives "js" and "a.js" gives an empty string, the root's folder.
QString folderOf(const QString &relativePath)
{
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    return slash < 0 ? QString() : relativePath.first(slash);
}

bool readWhole(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// Majority of the decided files, by folder and in all.
struct Majority
{
    // Per folder, +1 for each decided GBK or GB18030 file and -1 for each decided UTF-8 one; ASCII
    // and other kinds cast no vote.
    QHash<QString, int> gbkMinusUtf8ByFolder;

    void count(const PlanEntry &entry)
    {
        const int vote = entry.verdict.kind == SourceKind::Gbk || entry.verdict.kind == SourceKind::Gb18030 ? 1
                       : entry.verdict.kind == SourceKind::Utf8                                             ? -1
                                                                                                            : 0;
        // Ambiguous files are what the vote decides, so they never count.
        if (vote == 0 || entry.verdict.ambiguous)
            return;
        gbkMinusUtf8ByFolder[folderOf(entry.file.relativePath)] += vote;
    }
    // Only the file's own folder speaks for it: a GBK tree holds UTF-8
    // scripts in folders of their own.
    std::optional<Encoding> decide(const QString &relativePath) const
    {
        // A folder with no votes or a tie gives 0 and no decision; three GBK files and one UTF-8
        // file give 2, so GBK.
        const int lean = gbkMinusUtf8ByFolder.value(folderOf(relativePath));
        if (lean == 0)
            return std::nullopt;
        return lean > 0 ? Encoding::Gbk : Encoding::Utf8;
    }
};

void examineFromDisk(const Plan &plan, PlanEntry &entry)
{
    // A file the scan refused is blocked without being read.
    if (!entry.file.refusal.isEmpty()) {
        entry.verdict = {};
        entry.verdict.action = Action::Blocked;
        entry.verdict.problems.append({{0, 0}, entry.file.refusal, true});
        return;
    }
    QByteArray bytes;
    if (!readWhole(entry.file.absolutePath, &bytes)) {
        entry.verdict = {};
        entry.verdict.action = Action::Blocked;
        entry.verdict.problems.append({{0, 0}, u"无法读取"_s, true});
        return;
    }
    entry.verdict = examineEntry(plan, entry, bytes);
    // Only the verdict is kept; runPlan converts again from the bytes it reads at that time.
    entry.verdict.output.clear();
}

} // namespace

bool Plan::convertsReference(const QString &fromFile, const QString &reference) const
{
    const QUrl url(reference);
    if (reference.contains(u'{') || !url.isRelative() || url.path().isEmpty())
        return false;
    // A path with a leading '/' is taken from the plan root, anything else from fromFile's folder;
    // the query is not part of url.path(). E.g. from "pages/a.html", "../js/x.js?v=2" cleans to
    // "js/x.js", as does "/js/x.js".
    const QString base = url.path().startsWith(u'/') ? QString() : folderOf(fromFile);
    const QString path = QDir::cleanPath(base.isEmpty() ? url.path().mid(url.path().startsWith(u'/') ? 1 : 0)
                                                        : base + u'/' + url.path());
    return convertedPaths.contains(path);
}

qsizetype Plan::count(Action action) const
{
    return std::count_if(entries.begin(), entries.end(), [&](const PlanEntry &e) { return e.verdict.action == action; });
}

bool Plan::hasProblems() const
{
    return std::any_of(entries.begin(), entries.end(), [](const PlanEntry &e) {
        return e.verdict.action == Action::Blocked;
    });
}

FileVerdict examineEntry(const Plan &plan, const PlanEntry &entry, QByteArrayView bytes)
{
    // The callback reads convertedPaths when it is called, so during makePlan's first pass, before
    // that set is filled, no reference counts as converted.
    return examineFile(bytes, entry.file.relativePath, plan.settings, entry.options,
                       [&](const QString &reference) { return plan.convertsReference(entry.file.relativePath, reference); });
}

Plan makePlan(const QStringList &chosen, const ConversionSettings &settings, const FileFilter &filter,
              ProgressMonitor *monitor, const TreeScanLimits &limits)
{
    Plan plan;
    plan.chosen = chosen;
    plan.settings = settings;
    plan.root = commonRoot(chosen);
    const QList<FoundFile> found = scanTree(plan.root, chosen, filter, limits);
    for (const FoundFile &file : found)
        plan.entries.append({file, {}, {}});
    if (monitor) {
        monitor->filesTotal = plan.entries.size();
        qint64 bytes = 0;
        for (const PlanEntry &entry : plan.entries)
            bytes += entry.file.size;
        monitor->bytesTotal = bytes;
    }
    // Each worker writes only its own entry.
    runInParallel(plan.entries.size(), [&](qsizetype i) {
        PlanEntry &entry = plan.entries[i];
        if (monitor)
            monitor->setCurrentFile(entry.file.relativePath);
        examineFromDisk(plan, entry);
        if (monitor) {
            ++monitor->filesDone;
            monitor->bytesDone += entry.file.size;
        }
    }, monitor ? &monitor->cancelRequested : nullptr);

    // Files valid both ways: their folder decides.
    Majority majority;
    for (const PlanEntry &entry : plan.entries)
        majority.count(entry);
    for (PlanEntry &entry : plan.entries) {
        if (entry.verdict.ambiguous) {
            const auto decided = majority.decide(entry.file.relativePath);
            // E.g. a folder leaning GBK gives Gbk with FolderMajority; a tie or a folder without
            // votes gives Utf8 with NoMajority.
            entry.options.ambiguousAs = decided.value_or(Encoding::Utf8);
            entry.options.ambiguityDecidedBy = decided ? DetectionReason::FolderMajority : DetectionReason::NoMajority;
            examineFromDisk(plan, entry);
        }
    }
    // Filled after ambiguity is settled, because that second examination can change an entry's
    // action.
    for (const PlanEntry &entry : plan.entries) {
        if (entry.verdict.action == Action::Convert)
            plan.convertedPaths.insert(entry.file.relativePath);
    }
    // A page that loads a converted script by a charset attribute changes
    // with it, even when nothing else in the page would.
    for (PlanEntry &entry : plan.entries) {
        const Action action = entry.verdict.action;
        if ((action == Action::AsciiOnly || action == Action::AlreadyInTarget || action == Action::Convert)
            && !entry.verdict.charsetReferences.isEmpty()) {
            const bool any = std::any_of(entry.verdict.charsetReferences.begin(), entry.verdict.charsetReferences.end(),
                                         [&](const QString &r) { return plan.convertsReference(entry.file.relativePath, r); });
            // Only entries not already converting are examined again; a path added here is seen by
            // entries later in this loop.
            if (any && action != Action::Convert) {
                examineFromDisk(plan, entry);
                if (entry.verdict.action == Action::Convert)
                    plan.convertedPaths.insert(entry.file.relativePath);
            }
        }
    }
    return plan;
}

void reexamine(Plan &plan, qsizetype index)
{
    PlanEntry &entry = plan.entries[index];
    examineFromDisk(plan, entry);
    // Entries that reference this one are not examined again.
    if (entry.verdict.action == Action::Convert)
        plan.convertedPaths.insert(entry.file.relativePath);
    else
        plan.convertedPaths.remove(entry.file.relativePath);
}

} // namespace tessavel::converter
