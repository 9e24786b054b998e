#pragma once

#include "fileconversion.h"
#include "progressmonitor.h"
#include "treescan.h"

#include <QList>
#include <QSet>
#include <QString>

namespace tessavel::converter {

struct PlanEntry
{
    FoundFile file;
    FileOptions options;
    // Without the new bytes: they are made again when the plan is carried out.
    FileVerdict verdict;
};

// What a run would do, file by file. Nothing is written to make it.
struct Plan
{
    QString root;
    QStringList chosen;
    ConversionSettings settings;
    QList<PlanEntry> entries;

    // Whether a path, as a <script>/<link> in `fromFile` writes it, names a
    // file this plan converts.
    bool convertsReference(const QString &fromFile, const QString &reference) const;
    qsizetype count(Action action) const;
    bool hasProblems() const;

    // Relative paths of the entries with Action::Convert.
    QSet<QString> convertedPaths;
};

// Scans and examines every chosen file on all cores. A file valid both as
// UTF-8 and as GBK with nothing inside to say which is read the way most
// decided files of its folder are (then of the whole tree; UTF-8 when
// nothing decides), and its reason says so.
Plan makePlan(const QStringList &chosen, const ConversionSettings &settings, const FileFilter &filter,
              ProgressMonitor *monitor = nullptr, const TreeScanLimits &limits = {});

// Examines one entry again after the user changed its options.
void reexamine(Plan &plan, qsizetype index);

// The verdict for one entry as the run would make it, from bytes read now.
FileVerdict examineEntry(const Plan &plan, const PlanEntry &entry, QByteArrayView bytes);

} // namespace tessavel::converter
