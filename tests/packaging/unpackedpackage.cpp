/*
 * Runs command line tools (dpkg-deb, dpkg, readelf, ldd) and reads their text output, and parses
 * desktop entries and AppStream metainfo files for the packaging checks. UnpackedPackage keeps
 * only its folder: debFile and path build names under it, and every control query runs dpkg-deb
 * again on the .deb. All failures come back as empty strings, maps or lists, never as errors, so
 * the caller's comparison is what fails.
 */
#include "unpackedpackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace tessavel::testing {

QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds; a tool that cannot start, times out, crashes or exits with a
    // non-zero code gives an empty result, and its standard error is never read.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QMap<QString, QString> desktopEntry(const QString &file)
{
    QMap<QString, QString> keys;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream lines(&in);
    bool inEntryGroup = false;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        // Any group header switches the state, so keys of later groups such as [Desktop Action
        // ...] are left out.
        if (line.startsWith(u'[')) {
            inEntryGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Needs a key before the "=", skips "#" comments; "Exec = tessavel %F" stores "Exec" as
        // "tessavel %F", and a repeated key keeps its last value.
        if (inEntryGroup && equals > 0 && !line.startsWith(u'#'))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

QString newestRelease(const QString &metainfoFile)
{
    QFile in(metainfoFile);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&in);
    QString newest;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"release")
            continue;
        const QString version = xml.attributes().value(QStringLiteral("version")).toString();
        // The first release is taken whatever its version; a later one replaces it only if it is
        // greater, so on a tie the first stays.
        if (newest.isEmpty()
            || QVersionNumber::fromString(version) > QVersionNumber::fromString(newest))
            newest = version;
    }
    // A broken XML file gives empty even if releases were read before the error.
    if (xml.hasError())
        return {};
    return newest;
}

UnpackedPackage::UnpackedPackage(const QString &folder)
    : m_folder(folder)
{
}

QString UnpackedPackage::debFile() const
{
    return m_folder + QStringLiteral("/package.deb");
}

QString UnpackedPackage::path(const QString &relative) const
{
    // For example "usr/bin/tessavel" gives the folder, then "/root/usr/bin/tessavel".
    return m_folder + QStringLiteral("/root/") + relative;
}

QString UnpackedPackage::controlField(const QString &name) const
{
    // Trimming drops the newline that dpkg-deb ends the value with.
    return toolOutput(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), debFile(), name})
        .trimmed();
}

QStringList UnpackedPackage::dependedPackages() const
{
    // "libc6 (>= 2.34), fonts-noto-cjk | fonts-arphic-uming, python3:any"
    static const QRegularExpression separators(QStringLiteral("[,|]"));
    static const QRegularExpression versionOrArch(QStringLiteral("\\(.*\\)|:\\S+"));
    QStringList names;
    const QStringList choices = controlField(QStringLiteral("Depends")).split(separators);
    for (QString choice : choices) {
        // For the example the pieces become "libc6", "fonts-noto-cjk", "fonts-arphic-uming" and
        // "python3"; pieces left empty are dropped, so an empty Depends gives an empty list.
        choice.remove(versionOrArch);
        choice = choice.trimmed();
        if (!choice.isEmpty())
            names.append(choice);
    }
    return names;
}

QStringList neededLibraries(const QString &elfFile)
{
    // " 0x0000000000000001 (NEEDED)  Shared library: [libc.so.6]"
    static const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
    QStringList sonames;
    // Captures the name in brackets from each NEEDED line of the dynamic section; other lines are
    // ignored.
    const QString dynamic = toolOutput(QStringLiteral("readelf"), {QStringLiteral("-d"), elfFile});
    for (const QString &line : dynamic.split(u'\n')) {
        const QRegularExpressionMatch match = needed.match(line);
        if (match.hasMatch())
            sonames.append(match.captured(1));
    }
    return sonames;
}

QString packageOfLibrary(const QString &program, const QString &soname)
{
    // ldd: "\tlibQt6Core.so.6 => /lib/x86_64-linux-gnu/libQt6Core.so.6 (0x...)"
    const QRegularExpression resolved(QStringLiteral("^\\s*") + QRegularExpression::escape(soname)
                                      + QStringLiteral(" => (\\S+)"));
    QString libraryPath;
    const QString loaded = toolOutput(QStringLiteral("ldd"), {program});
    for (const QString &line : loaded.split(u'\n')) {
        const QRegularExpressionMatch match = resolved.match(line);
        // If several lines match, the last one wins.
        if (match.hasMatch())
            libraryPath = match.captured(1);
    }
    if (libraryPath.isEmpty())
        return {};

    // The loader may reach a library through /lib where dpkg recorded
    // /usr/lib, so ask for any path ending in the library's own folder and
    // name: "*/x86_64-linux-gnu/libQt6Core.so.6".
    const QFileInfo library(libraryPath);
    // dir().dirName() is only the last folder of the path, which is what lets /lib and /usr/lib
    // match alike.
    const QString pattern = QStringLiteral("*/") + library.dir().dirName() + u'/' + library.fileName();
    // "libqt6core6:amd64: /usr/lib/x86_64-linux-gnu/libQt6Core.so.6"
    const QString owner = toolOutput(QStringLiteral("dpkg"), {QStringLiteral("-S"), pattern})
                              .section(u'\n', 0, 0);
    // Everything before the first colon, so "libqt6core6:amd64: /usr/..." gives "libqt6core6"; an
    // unknown library gives empty.
    return owner.section(u':', 0, 0);
}

} // namespace tessavel::testing
