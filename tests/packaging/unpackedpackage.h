#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace tessavel::testing {

// What a command line tool prints on standard output; empty when the tool
// cannot be started or fails, so that a test compares against nothing.
QString toolOutput(const QString &program, const QStringList &arguments);

// The keys of a desktop entry's [Desktop Entry] group, localised keys
// (Name[zh_CN]) included under their full name.
QMap<QString, QString> desktopEntry(const QString &file);

// The version of the newest <release> in an AppStream metainfo file.
QString newestRelease(const QString &metainfoFile);

// A Debian package as build-and-unpack leaves it: the .deb file and the
// tree that dpkg -x made of it.
class UnpackedPackage
{
public:
    explicit UnpackedPackage(const QString &folder);

    QString debFile() const;
    // A path inside the unpacked tree, given relative to its root.
    QString path(const QString &relative) const;

    // One field of the package's control file, as dpkg-deb reads it.
    QString controlField(const QString &name) const;
    // Every package that Depends names, each alternative of a choice
    // included, without version or architecture.
    QStringList dependedPackages() const;

private:
    QString m_folder;
};

// The libraries an ELF file names as NEEDED.
QStringList neededLibraries(const QString &elfFile);

// The Debian package that holds the library this machine's loader would
// use for the program; empty when none does.
QString packageOfLibrary(const QString &program, const QString &soname);

} // namespace tessavel::testing
