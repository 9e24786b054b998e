#include "runmanifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstring>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

constexpr QLatin1StringView kFormat{"tessavel-convert-manifest"};

bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return ::_commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// A new name in a folder is on disk only once the folder itself is synced.
bool syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return true;    // NTFS journals its names; there is no folder handle to sync
#else
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
#endif
}

// A second name for the original's inode. Its bytes may still be only in
// the page cache (written just before the run, never synced), so they are
// synced too: after a power cut the backup must be complete. On a file
// that is already on disk that sync has nothing to write.
bool linkOriginal(const QString &originalPath, const QString &backup, qint64 size)
{
#ifdef Q_OS_WIN
    Q_UNUSED(originalPath);
    Q_UNUSED(backup);
    Q_UNUSED(size);
    return false;
#else
    const QByteArray target = QFile::encodeName(backup);
    if (::link(QFile::encodeName(originalPath).constData(), target.constData()) != 0)
        return false;
    const int handle = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st{};
    // Changed under us since it was read: a copy of what was read instead.
    const bool kept = handle >= 0 && ::fstat(handle, &st) == 0 && st.st_size == size && ::fsync(handle) == 0;
    if (handle >= 0)
        ::close(handle);
    if (!kept)
        ::unlink(target.constData());
    return kept;
#endif
}

} // namespace

QString RunManifest::manifestFileName()
{
    return u"manifest.jsonl"_s;
}

QByteArray RunManifest::hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QString RunManifest::backupPathOf(const QString &folder, const QString &relativePath)
{
    return folder + u"/files/"_s + relativePath;
}

QString RunManifest::manifestPath() const
{
    return m_folder + u'/' + manifestFileName();
}

bool RunManifest::create(const QString &root, const QString &targetName, const QDateTime &when, QString *error)
{
    const QFileInfo rootInfo(root);
    const QString base = rootInfo.absolutePath() + u'/' + rootInfo.fileName() + u"-编码转换备份-"_s
                       + when.toString(u"yyyyMMdd-HHmmss"_s);
    m_folder = base;
    for (int n = 2; QFileInfo::exists(m_folder); ++n)
        m_folder = base + u'-' + QString::number(n);
    if (!QDir().mkpath(m_folder + u"/files"_s)) {
        *error = u"无法在 %1 旁建立备份文件夹"_s.arg(root);
        return false;
    }
    m_madeFolders.insert(m_folder + u"/files"_s);
    m_unsyncedFolders = {rootInfo.absolutePath(), m_folder, m_folder + u"/files"_s};
    m_manifest.setFileName(manifestPath());
    if (!m_manifest.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *error = u"无法写入 %1：%2"_s.arg(manifestPath(), m_manifest.errorString());
        return false;
    }
    QJsonObject header{{u"format"_s, QString(kFormat)},
                       {u"root"_s, rootInfo.absoluteFilePath()},
                       {u"target"_s, targetName},
                       {u"started"_s, when.toString(Qt::ISODate)}};
    const qint64 ticket = appendLine(QJsonDocument(header).toJson(QJsonDocument::Compact), {}, error);
    return ticket != 0 && durable(ticket, error);
}

qint64 RunManifest::appendLine(const QByteArray &line, const QString &backupFolder, QString *error)
{
    QMutexLocker lock(&m_mutex);
    // Under the same lock as the ticket: a sync that takes this folder is
    // one that started after the backup's name was made.
    if (!backupFolder.isEmpty())
        m_unsyncedFolders.insert(backupFolder);
    if (m_manifest.write(line + '\n') != line.size() + 1 || !m_manifest.flush()) {
        *error = u"无法写入转换记录：%1"_s.arg(m_manifest.errorString());
        return 0;
    }
    return ++m_written;
}

bool RunManifest::durable(qint64 ticket, QString *error)
{
    QMutexLocker lock(&m_mutex);
    while (m_onDisk < ticket) {
        if (m_syncing) {
            m_synced.wait(&m_mutex);
            continue;
        }
        // This thread syncs for every thread waiting, and for those that
        // record while it syncs (their lines may reach the disk with it,
        // which is harmless: none of their files is replaced before their
        // own sync).
        m_syncing = true;
        const qint64 upTo = m_written;
        const QSet<QString> folders = std::exchange(m_unsyncedFolders, {});
        const int handle = m_manifest.handle();
        lock.unlock();
        bool synced = true;
        for (const QString &folder : folders)
            synced = syncFolder(folder) && synced;
        synced = syncToDisk(handle) && synced;
        lock.relock();
        m_syncing = false;
        m_synced.wakeAll();
        if (!synced) {
            m_unsyncedFolders.unite(folders);
            *error = u"无法写入转换记录：%1"_s.arg(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        m_onDisk = std::max(m_onDisk, upTo);
    }
    return true;
}

// Called with m_mutex held.
bool RunManifest::makeFolderFor(const QString &backup)
{
    const QString folder = QFileInfo(backup).absolutePath();
    if (m_madeFolders.contains(folder))
        return true;
    // Each folder made, and the one that holds it, gets a new name.
    QStringList made;
    for (QString f = folder; !m_madeFolders.contains(f) && f.size() > m_folder.size(); f = QFileInfo(f).absolutePath())
        made.append(f);
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &f : std::as_const(made)) {
        m_madeFolders.insert(f);
        m_unsyncedFolders.insert(f);
        m_unsyncedFolders.insert(QFileInfo(f).absolutePath());
    }
    return true;
}

void RunManifest::forget(const QString &relativePath)
{
    QFile::remove(backupPathOf(m_folder, relativePath));
}

qint64 RunManifest::record(const Entry &entry, const QString &originalPath, QByteArrayView original, QString *error)
{
    const QString backup = backupPathOf(m_folder, entry.relativePath);
    {
        QMutexLocker lock(&m_mutex);
        if (!makeFolderFor(backup)) {
            *error = u"无法建立备份文件夹"_s;
            return 0;
        }
    }
    if (!linkOriginal(originalPath, backup, original.size())) {
        // Another file system beside the tree, one without links, or
        // Windows: a copy, synced now since it is new data.
        // Unbuffered for the reason replaceFile() gives: a full disk must show.
        QSaveFile copy(backup);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || copy.write(original.data(), original.size()) != original.size()
            || !copy.commit()) {
            *error = u"无法备份原文件：%1"_s.arg(copy.errorString());
            return 0;
        }
    }
    QJsonObject line{{u"path"_s, entry.relativePath},
                     {u"old"_s, QString::fromLatin1(entry.oldHash)},
                     {u"new"_s, QString::fromLatin1(entry.newHash)},
                     {u"mode"_s, static_cast<qint64>(entry.mode)}};
    return appendLine(QJsonDocument(line).toJson(QJsonDocument::Compact), QFileInfo(backup).absolutePath(), error);
}

std::optional<RunManifest::Contents> RunManifest::read(const QString &manifestPath, QString *error)
{
    QFile file(manifestPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"无法打开转换记录 %1：%2"_s.arg(manifestPath, file.errorString());
        return std::nullopt;
    }
    Contents contents;
    contents.folder = QFileInfo(manifestPath).absolutePath();
    bool first = true;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!line.endsWith('\n'))
            break;  // cut short by a kill: its file was not touched yet
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        // A line whose sync never came may be garbage after a power cut;
        // its file was not replaced, so there is nothing to undo for it.
        if (!first && object.value(u"path"_s).toString().isEmpty())
            continue;
        if (first) {
            if (object.value(u"format"_s).toString() != kFormat) {
                *error = u"%1 不是转换记录"_s.arg(manifestPath);
                return std::nullopt;
            }
            contents.root = object.value(u"root"_s).toString();
            first = false;
            continue;
        }
        contents.entries.append({object.value(u"path"_s).toString(), object.value(u"old"_s).toString().toLatin1(),
                                 object.value(u"new"_s).toString().toLatin1(),
                                 static_cast<uint>(object.value(u"mode"_s).toInteger())});
    }
    if (first) {
        *error = u"%1 不是转换记录"_s.arg(manifestPath);
        return std::nullopt;
    }
    return contents;
}

} // namespace tessavel::converter
