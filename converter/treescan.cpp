/*
 * Lists the files of a tree that may take part in a conversion, with a refusal for those that must
 * not be touched. scanTree builds a Walker on the canonical root, walks each chosen path through
 * it, and sorts what was found by relative path. The walker applies the FileFilter to each path it
 * takes, resolves links, refuses those that leave the root, and lists each real file once. On
 * Windows it walks with QDirIterator and removes duplicates by canonical path; elsewhere it reads
 * folders by hand with lstat and removes duplicates by device and inode. commonRoot picks the
 * folder such a scan is rooted at.
 */
#include "treescan.h"

#include <QDir>
#include <QStringDecoder>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#ifdef Q_OS_WIN
#include <QDirIterator>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

QList<QRegularExpression> compile(const QStringList &patterns)
{
    QList<QRegularExpression> compiled;
    for (const QString &pattern : patterns) {
        compiled.append(QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(pattern, QRegularExpression::DefaultWildcardConversion),
            QRegularExpression::CaseInsensitiveOption));
    }
    return compiled;
}

bool matchesAny(const QList<QRegularExpression> &patterns, const QString &relativePath)
{
    const QString name = relativePath.section(u'/', -1);
    for (const QRegularExpression &re : patterns) {
        if (re.match(name).hasMatch() || re.match(relativePath).hasMatch())
            return true;
    }
    return false;
}

bool isInside(const QString &path, const QString &root)
{
    // The added '/' keeps "/srv/web2" from counting as inside "/srv/web". A root that already ends
    // in '/', such as "/", is used as is.
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

#ifdef Q_OS_WIN
// Windows names are UTF-16 and have no mode bits or inodes: the same rules
// through QFileInfo, links followed only while they stay under the root.
struct Walker
{
    QString root;
    const FileFilter &filter;
    const TreeScanLimits &limits;
    QList<FoundFile> found;
    QSet<QString> seen;

    void refuse(const QString &absolutePath, const QString &why)
    {
        FoundFile file;
        file.relativePath = QDir(root).relativeFilePath(absolutePath);
        file.absolutePath = absolutePath;
        file.refusal = why;
        found.append(file);
    }

    void take(const QFileInfo &info)
    {
        if (!filter.accepts(QDir(root).relativeFilePath(info.absoluteFilePath())))
            return;
        const QString target = info.canonicalFilePath();
        if (target.isEmpty())
            return;
        if (!isInside(target, root)) {
            refuse(info.absoluteFilePath(), u"符号链接指向所选文件夹之外：跳过"_s);
            return;
        }
        const QFileInfo real(target);
        // The canonical path stands in for an inode here, so a file reached both through a link
        // and under its own name is listed once.
        if (!real.isFile() || seen.contains(target))
            return;
        seen.insert(target);
        FoundFile file;
        file.relativePath = QDir(root).relativeFilePath(target);
        file.absolutePath = target;
        file.size = real.size();
        if (!real.isWritable())
            file.refusal = u"只读文件：未处理"_s;
        else if (file.size > limits.largestFile)
            file.refusal = u"文件大于 %1 MB：未处理"_s.arg(limits.largestFile >> 20);
        found.append(file);
    }

    void walk(const QString &path)
    {
        const QFileInfo start(path);
        if (!start.isDir()) {
            take(start);
            return;
        }
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            take(it.nextFileInfo());
    }
};
#else
struct Walker
{
    QString root;
    const FileFilter &filter;
    const TreeScanLimits &limits;
    QList<FoundFile> found;
    QSet<QPair<dev_t, ino_t>> seen;

    void take(const QFileInfo &info)
    {
        const QString listedPath = QDir(root).relativeFilePath(info.absoluteFilePath());
        // The filter sees the path as it was listed, before any link is resolved.
        if (!filter.accepts(listedPath))
            return;
        FoundFile file;
        file.relativePath = listedPath;
        file.absolutePath = info.absoluteFilePath();
        const QByteArray native = QFile::encodeName(info.absoluteFilePath());
        struct stat st{};
        // lstat rather than stat, so a link is seen as a link and its target is judged separately
        // below.
        if (::lstat(native.constData(), &st) != 0)
            return;
        if (S_ISLNK(st.st_mode)) {
            const QString target = info.canonicalFilePath();
            if (target.isEmpty())
                return;     // a dangling link has nothing to convert
            if (!isInside(target, root)) {
                file.refusal = u"符号链接指向所选文件夹之外：跳过"_s;
                found.append(file);
                return;
            }
            // The real file is listed under its own path.
            file.absolutePath = target;
            file.relativePath = QDir(root).relativeFilePath(target);
            // The target is stat'ed so that the type, inode, size, mode and link count checked
            // below are those of the real file.
            if (::stat(QFile::encodeName(target).constData(), &st) != 0)
                return;
        }
        if (!S_ISREG(st.st_mode))
            return;
        // A file met both directly and through a link has one device and inode, so only the first
        // meeting lists it.
        if (seen.contains({st.st_dev, st.st_ino}))
            return;
        seen.insert({st.st_dev, st.st_ino});
        file.size = st.st_size;
        // Replacing a file atomically gives it a new inode, which would
        // split it from its other names.
        const bool hardLinked = st.st_nlink > 1;
        file.mode = st.st_mode & 07777;
        // Both tests are needed: the mode bits catch a file with no write bit that root's access()
        // would still allow, and access() catches a file the user cannot write despite its bits.
        // Only the first refusal that applies is kept, checked in the order read-only, hard link,
        // size.
        if ((st.st_mode & 0222) == 0 || ::access(QFile::encodeName(file.absolutePath).constData(), W_OK) != 0)
            file.refusal = u"只读文件：未处理"_s;
        else if (hardLinked)
            file.refusal = u"文件有多个硬链接，替换会把它们拆开：未处理"_s;
        else if (st.st_size > limits.largestFile)
            file.refusal = u"文件大于 %1 MB：未处理"_s.arg(limits.largestFile >> 20);
        found.append(file);
    }

    void refuse(const QString &absolutePath, const QString &why, bool filtered = true)
    {
        const QString listed = QDir(root).relativeFilePath(absolutePath);
        // With filtered false, the refusal is listed even when the filter rejects the path, as it
        // would for a linked folder named "js" under "*.html".
        if (filtered && !filter.accepts(listed))
            return;
        FoundFile file;
        file.relativePath = listed;
        file.absolutePath = absolutePath;
        file.refusal = why;
        found.append(file);
    }

    // By hand rather than with QDirIterator, which passes over names that
    // are not valid in the locale's encoding without a word.
    void walkFolder(const QByteArray &folder)
    {
        DIR *dir = ::opendir(folder.constData());
        if (!dir)
            return;
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray path = folder + '/' + name;
            QStringDecoder strict(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
            const QString decoded = strict.decode(name);
            // A name that is not strict UTF-8 is listed under its decoded form and never entered,
            // even when it is a folder.
            if (strict.hasError()) {
                refuse(QFile::decodeName(folder) + u'/' + decoded,
                       u"文件名不是有效的 UTF-8：未处理，也未改名"_s);
                continue;
            }
            struct stat st{};
            if (::lstat(path.constData(), &st) != 0)
                continue;
            const QFileInfo info(QFile::decodeName(path));
            // Only real folders are entered, so a link loop cannot make the walk go round forever.
            if (S_ISDIR(st.st_mode)) {
                walkFolder(path);
            } else if (S_ISLNK(st.st_mode) && info.isDir()) {
                // Its files are reached under their real path when it stays inside.
                if (!isInside(info.canonicalFilePath(), root))
                    refuse(info.absoluteFilePath(), u"符号链接指向所选文件夹之外：跳过"_s, false);
            } else {
                // Regular files, links to files, dangling links and special files all go through
                // take, which keeps only regular files.
                take(info);
            }
        }
        ::closedir(dir);
    }

    void walk(const QString &path)
    {
        const QFileInfo start(path);
        // A chosen file or link is judged directly by take; only a real folder is walked.
        if (!start.isDir() || start.isSymLink()) {
            take(start);
            return;
        }
        walkFolder(QFile::encodeName(path));
    }
};

#endif

} // namespace

QStringList FileFilter::defaultExtensions()
{
    return {u"html"_s, u"htm"_s, u"php"_s, u"js"_s, u"css"_s, u"txt"_s, u"xml"_s, u"tpl"_s};
}

FileFilter FileFilter::fromExtensions(const QStringList &extensions)
{
    FileFilter filter;
    for (const QString &extension : extensions) {
        // " .html", "*.html" and "html" all become "*.html"; an entry that ends up empty is
        // dropped.
        const QString bare = extension.trimmed().remove(u'.').remove(u'*');
        if (!bare.isEmpty())
            filter.include.append(u"*."_s + bare);
    }
    return filter;
}

bool FileFilter::accepts(const QString &relativePath) const
{
    // The compiled lists are rebuilt whenever their sizes differ from the pattern lists, which
    // includes the first call.
    if (m_compiledInclude.size() != include.size() || m_compiledExclude.size() != exclude.size()) {
        m_compiledInclude = compile(include);
        m_compiledExclude = compile(exclude);
    }
    // An empty include list accepts every path. Exclude is checked afterwards and wins over
    // include.
    if (!include.isEmpty() && !matchesAny(m_compiledInclude, relativePath))
        return false;
    return !matchesAny(m_compiledExclude, relativePath);
}

QList<FoundFile> scanTree(const QString &root, const QStringList &chosen, const FileFilter &filter,
                          const TreeScanLimits &limits)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // A root with no canonical path is used as given.
    Walker walker{canonicalRoot.isEmpty() ? root : canonicalRoot, filter, limits, {}, {}};
    for (const QString &path : chosen) {
        const QFileInfo info(path);
        // The chosen paths themselves are taken through the root's real name.
        const QString resolved = info.isSymLink() ? info.absoluteFilePath() : info.canonicalFilePath();
        walker.walk(resolved.isEmpty() ? info.absoluteFilePath() : resolved);
    }
    // Paths are ordered as UTF-16 strings, case-sensitive, regardless of the order the paths were
    // chosen in.
    std::sort(walker.found.begin(), walker.found.end(),
              [](const FoundFile &a, const FoundFile &b) { return a.relativePath < b.relativePath; });
    return walker.found;
}

QString commonRoot(const QStringList &chosen)
{
    QString common;
    for (const QString &path : chosen) {
        const QFileInfo info(path);
        // A folder stands for itself; a file stands for the canonical path of the folder that
        // holds it.
        QString folder = info.isDir() ? (info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath())
                                      : QFileInfo(info.absolutePath()).canonicalFilePath();
        if (common.isEmpty()) {
            common = folder;
            continue;
        }
        // Climbs common one parent at a time until it holds folder, stopping at "/". For
        // "/srv/a/x" then "/srv/b", common goes /srv/a/x, /srv/a, /srv. An empty list gives an
        // empty string.
        while (!isInside(folder, common) && common.size() > 1)
            common = QFileInfo(common).absolutePath();
    }
    return common;
}

} // namespace tessavel::converter
