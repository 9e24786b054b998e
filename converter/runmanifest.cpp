#include "runmanifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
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
    m_manifest.setFileName(manifestPath());
    if (!m_manifest.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *error = u"无法写入 %1：%2"_s.arg(manifestPath(), m_manifest.errorString());
        return false;
    }
    QJsonObject header{{u"format"_s, QString(kFormat)},
                       {u"root"_s, rootInfo.absoluteFilePath()},
                       {u"target"_s, targetName},
                       {u"started"_s, when.toString(Qt::ISODate)}};
    return appendLine(QJsonDocument(header).toJson(QJsonDocument::Compact), error);
}

bool RunManifest::appendLine(const QByteArray &line, QString *error)
{
    QMutexLocker lock(&m_mutex);
    if (m_manifest.write(line + '\n') != line.size() + 1 || !m_manifest.flush() || !syncToDisk(m_manifest.handle())) {
        *error = u"无法写入转换记录：%1"_s.arg(m_manifest.errorString());
        return false;
    }
    return true;
}

bool RunManifest::record(const Entry &entry, QByteArrayView original, QString *error)
{
    const QString backup = backupPathOf(m_folder, entry.relativePath);
    if (!QDir().mkpath(QFileInfo(backup).absolutePath())) {
        *error = u"无法建立备份文件夹"_s;
        return false;
    }
    // Unbuffered for the reason replaceFile() gives: a full disk must show.
    QSaveFile copy(backup);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || copy.write(original.data(), original.size()) != original.size()
        || !copy.commit()) {
        *error = u"无法备份原文件：%1"_s.arg(copy.errorString());
        return false;
    }
    QJsonObject line{{u"path"_s, entry.relativePath},
                     {u"old"_s, QString::fromLatin1(entry.oldHash)},
                     {u"new"_s, QString::fromLatin1(entry.newHash)},
                     {u"mode"_s, static_cast<qint64>(entry.mode)}};
    return appendLine(QJsonDocument(line).toJson(QJsonDocument::Compact), error);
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
