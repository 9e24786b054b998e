#pragma once

#include "conversionplan.h"
#include "progressmonitor.h"

#include <QList>
#include <QString>

namespace tessavel::converter {

struct FileOutcome
{
    enum Result {
        Converted,
        LeftAlone,      // already in the target, or nothing to do
        Skipped,        // binary
        Blocked,
        Failed,         // could not be backed up or written: still the old bytes
        NotReached,     // cancelled before its turn
        Restored,       // undo
        Conflict,       // undo: changed again since the run, left as it is
    };
    QString relativePath;
    Result result = LeftAlone;
    QString message;
};

struct RunReport
{
    QString backupFolder;
    QString manifestPath;
    QList<FileOutcome> outcomes;
    bool cancelled = false;
    QString error;      // the run could not start at all

    qsizetype count(FileOutcome::Result result) const;
    // Everything went as planned: nothing blocked, failed or left undone.
    bool clean() const;
};

// Carries out a plan on all cores: each file is read again and examined
// again (a file changed since the plan is blocked, not guessed at), its
// original goes into the run's backup folder, then the new bytes replace it
// atomically with its permission bits kept and a new modification time.
RunReport runPlan(const Plan &plan, ProgressMonitor *monitor = nullptr);

// Puts back every file a run replaced, byte for byte, from its manifest;
// also after a crash or a cancel. A file changed again since the run is
// reported and left alone.
RunReport undoRun(const QString &manifestPath, ProgressMonitor *monitor = nullptr);

QString outcomeText(FileOutcome::Result result);

} // namespace tessavel::converter
