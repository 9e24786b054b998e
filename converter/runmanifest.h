#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QString>
#include <optional>

namespace tessavel::converter {

// The record of one run that undo works from: a folder beside the tree,
// named with the run's time, holding the original of every file before it
// is replaced and manifest.jsonl, one line per file. Each original and its
// line are on disk (synced) before the file itself is touched, so a crash,
// a kill or a cancel at any moment leaves a manifest that undoes all that
// was done.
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
    // Keeps the original and records the file; thread-safe.
    bool record(const Entry &entry, QByteArrayView original, QString *error);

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
    bool appendLine(const QByteArray &line, QString *error);

    QString m_folder;
    QFile m_manifest;
    QMutex m_mutex;
};

} // namespace tessavel::converter
