#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>
#include <QString>
#include <optional>

namespace tessavel::converter {

// The record of one run that undo works from: a folder beside the tree,
// named with the run's time, holding the original of every file before it
// is replaced and manifest.jsonl, one line per file. Each original and its
// line are on disk (synced) before the file itself is touched, so a crash,
// a kill or a cancel at any moment leaves a manifest that undoes all that
// was done.
//
// The original is kept by a second name (a hard link) where the file
// system allows: replacing the file gives the tree a new inode and leaves
// the old one, bytes and all, to the backup, with no copy to write. Syncs
// are shared: the lines and backup names recorded by all threads since the
// last sync go to disk in one (durable()), before any of their files is
// replaced.
class RunManifest
{
public:
    struct Entry
    {
        QString relativePath;
        QByteArray oldHash;     // SHA-1, hex
        QByteArray newHash;
        uint mode = 0;
    };

    static QString manifestFileName();
    static QByteArray hashOf(QByteArrayView bytes);

    // Makes the folder beside root; false with a message when it cannot.
    bool create(const QString &root, const QString &targetName, const QDateTime &when, QString *error);
    // Keeps the original (linked, or copied when it cannot be linked) and
    // records the file; thread-safe. Returns the ticket durable() waits
    // for, or 0 with a message.
    qint64 record(const Entry &entry, const QString &originalPath, QByteArrayView original, QString *error);
    // Blocks until the record with this ticket is on disk, syncing it and
    // everything recorded alongside it unless another thread already is.
    bool durable(qint64 ticket, QString *error);
    // Gives up the backup of a file that was never replaced, so the tree's
    // file is left with one name again.
    void forget(const QString &relativePath);

    QString folder() const { return m_folder; }
    QString manifestPath() const;

    // What a manifest file says; the last line may have been cut short by a
    // kill and is then ignored.
    struct Contents
    {
        QString root;
        QString folder;
        QList<Entry> entries;
    };
    static std::optional<Contents> read(const QString &manifestPath, QString *error);
    static QString backupPathOf(const QString &folder, const QString &relativePath);

private:
    qint64 appendLine(const QByteArray &line, const QString &backupFolder, QString *error);
    bool makeFolderFor(const QString &backup);

    QString m_folder;
    QFile m_manifest;
    QMutex m_mutex;
    QWaitCondition m_synced;
    qint64 m_written = 0;       // lines appended, the header included
    qint64 m_onDisk = 0;        // lines known to be synced
    bool m_syncing = false;
    QSet<QString> m_madeFolders;
    QSet<QString> m_unsyncedFolders;    // hold names not yet on disk
};

} // namespace tessavel::converter
