#pragma once

#include <QString>
#include <QStringList>
#include <QList>
#include <QRegularExpression>

namespace tessavel::converter {

// Which files of a tree take part: glob patterns on the file name or on the
// path relative to the root ("*.html", "statics/js/*").
struct FileFilter
{
    QStringList include;
    QStringList exclude;

    static QStringList defaultExtensions();     // html htm php js css txt xml tpl
    static FileFilter fromExtensions(const QStringList &extensions);
    // Not to be called from two threads at once: it compiles the patterns
    // on first use.
    bool accepts(const QString &relativePath) const;

private:
    mutable QList<QRegularExpression> m_compiledInclude;
    mutable QList<QRegularExpression> m_compiledExclude;
};

// A file found under the root. Files that cannot take part say why.
struct FoundFile
{
    QString relativePath;   // to the root, with '/'
    QString absolutePath;   // the real file, links resolved
    qint64 size = 0;
    uint mode = 0;          // st_mode permission bits
    QString refusal;        // empty when the file can be read and replaced
};

struct TreeScanLimits
{
    // Larger files are refused with a message, not read.
    qint64 largestFile = qint64(64) << 20;
};

// Walks the chosen paths (folders and single files) under root. Links are
// followed only while they stay under root; every real file is listed
// once; read-only files (by their mode, so also for root), names that are
// not UTF-8 and files over the size limit are listed with a refusal.
QList<FoundFile> scanTree(const QString &root, const QStringList &chosen, const FileFilter &filter,
                          const TreeScanLimits &limits = {});

// The folder that holds everything chosen.
QString commonRoot(const QStringList &chosen);

} // namespace tessavel::converter
