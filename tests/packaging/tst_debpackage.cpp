// The Debian package as a user's dpkg would unpack it: its files, the desktop
// entry and icons that point at each other, and the control fields that make
// apt bring along everything the program needs.

#include "unpackedpackage.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QVersionNumber>

using tessavel::testing::UnpackedPackage;
namespace pkgtest = tessavel::testing;

namespace {

// Function-local static: the folder named by the build macro is wrapped on the first call and
// shared by every check and data function after.
const UnpackedPackage &package()
{
    static const UnpackedPackage unpacked(QStringLiteral(TESSAVEL_DEB_FOLDER));
    return unpacked;
}

// The application id from the build; it names the desktop entry and metainfo files.
QString appId()
{
    return QStringLiteral(TESSAVEL_APP_ID);
}

// The main program inside the unpacked tree, the file that readelf and ldd read.
QString programPath()
{
    return package().path(QStringLiteral("usr/bin/tessavel"));
}

// Parsed anew on each call; a missing file gives an empty map, so its keys read as empty strings.
QMap<QString, QString> installedDesktopEntry()
{
    return pkgtest::desktopEntry(
        package().path(QStringLiteral("usr/share/applications/") + appId() + QStringLiteral(".desktop")));
}

// The path only; newestRelease reads the file.
QString installedMetainfo()
{
    return package().path(QStringLiteral("usr/share/metainfo/") + appId() + QStringLiteral(".metainfo.xml"));
}

} // namespace

// Each check with a _data function runs once per row that function adds, all against the one
// unpacked package.
class DebPackageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void iconInEverySize_data();
    void iconInEverySize();
    void desktopEntryStartsTheInstalledProgram();
    void versionsAgree_data();
    void versionsAgree();
    void controlFields_data();
    void controlFields();
    void declaresLinkedLibraries_data();
    void declaresLinkedLibraries();
    void declaresRunTimeNeeds_data();
    void declaresRunTimeNeeds();
    void dependsOnPackagesThatExist_data();
    void dependsOnPackagesThatExist();
};

// If any of these fails, initTestCase fails and QTest runs none of the checks below.
void DebPackageTest::initTestCase()
{
    // Without these every table below would be empty and pass unseen.
    QVERIFY2(QFileInfo::exists(package().debFile()), "build-and-unpack made no package");
    QVERIFY2(!pkgtest::neededLibraries(programPath()).isEmpty(),
             "readelf found no libraries in the unpacked program");
    QVERIFY2(!package().dependedPackages().isEmpty(), "the package has no Depends");
    QVERIFY2(installedDesktopEntry().contains(QStringLiteral("Icon")),
             "the installed desktop entry has no Icon");
}

// A path relative to the package root and whether it must be executable; the icon and doc rows
// take their names from the installed desktop entry and the Package field.
void DebPackageTest::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    const QString icon = installedDesktopEntry().value(QStringLiteral("Icon"));
    const QString packageName = package().controlField(QStringLiteral("Package"));

    QTest::newRow("program") << QStringLiteral("usr/bin/tessavel") << true;
    QTest::newRow("template check, beside the program") << QStringLiteral("usr/bin/tessavel-check") << true;
    QTest::newRow("command-line converter beside it") << QStringLiteral("usr/bin/tessavel-convert") << true;
    QTest::newRow("desktop entry, named by the application id")
        << QStringLiteral("usr/share/applications/") + appId() + QStringLiteral(".desktop") << false;
    QTest::newRow("metainfo, named by the application id")
        << QStringLiteral("usr/share/metainfo/") + appId() + QStringLiteral(".metainfo.xml") << false;
    QTest::newRow("scalable icon")
        << QStringLiteral("usr/share/icons/hicolor/scalable/apps/") + icon + QStringLiteral(".svg") << false;
    QTest::newRow("licence, in the folder named after the package")
        << QStringLiteral("usr/share/doc/") + packageName + QStringLiteral("/copyright") << false;
}

// The executable bit must match exactly, so a data file marked executable fails as well as a
// program that is not.
void DebPackageTest::installedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);

    const QFileInfo file(package().path(path));
    QVERIFY2(file.isFile(), qPrintable(path + QStringLiteral(" is not in the package")));
    QVERIFY2(file.size() > 0, qPrintable(path + QStringLiteral(" is empty")));
    QCOMPARE(file.isExecutable(), executable);
}

// Seven rows, named "16x16" up to "256x256".
void DebPackageTest::iconInEverySize_data()
{
    QTest::addColumn<int>("size");
    // The sizes that panels, menus, docks and software centres ask for.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

// Loads hicolor/NxN/apps/<Icon>.png, e.g. for 48 the folder "usr/share/icons/hicolor/48x48/apps/",
// and checks its pixel size and transparent corner.
void DebPackageTest::iconInEverySize()
{
    QFETCH(int, size);

    const QString icon = installedDesktopEntry().value(QStringLiteral("Icon"));
    const QString path = package().path(
        QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/").arg(size) + icon + QStringLiteral(".png"));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" is missing or not a picture")));
    // A theme scales a picture that is filed under the wrong size.
    QCOMPARE(image.size(), QSize(size, size));
    // The rounded tile shows the panel through its corners.
    QVERIFY(image.hasAlphaChannel());
    // The top left pixel must be more than half transparent, alpha below 128.
    QVERIFY(qAlpha(image.pixel(0, 0)) < 128);
}

// Takes the first space-separated word of Exec, which must be a bare name, and requires
// usr/bin/<name> in the package to be executable.
void DebPackageTest::desktopEntryStartsTheInstalledProgram()
{
    // "tessavel %F" starts the first word; field codes are the launcher's.
    const QString exec = installedDesktopEntry().value(QStringLiteral("Exec"));
    // "tessavel %F" gives "tessavel"; an empty Exec or one that starts with a space gives an empty
    // command and fails below.
    const QString command = exec.section(u' ', 0, 0);
    QVERIFY2(!command.isEmpty(), "the desktop entry has no Exec");
    QVERIFY2(!command.contains(u'/'), "Exec should name the program, found on PATH");

    const QFileInfo program(package().path(QStringLiteral("usr/bin/") + command));
    QVERIFY2(program.isExecutable(), qPrintable(QStringLiteral("Exec names ") + command
                                                + QStringLiteral(", which the package does not install")));
}

// Two rows, each compared against the version the build was made with.
void DebPackageTest::versionsAgree_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("package") << package().controlField(QStringLiteral("Version"));
    QTest::newRow("newest release in the metainfo") << pkgtest::newestRelease(installedMetainfo());
}

void DebPackageTest::versionsAgree()
{
    QFETCH(QString, version);
    // 2.0 and 2.0.0 are the same release.
    QCOMPARE(QVersionNumber::fromString(version).normalized(),
             QVersionNumber::fromString(QStringLiteral(TESSAVEL_VERSION)).normalized());
}

// Each row names a control field and a regular expression its value must match; only the patterns
// with ^ and $ cover the whole value.
void DebPackageTest::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("Maintainer is a name and an address")
        << QStringLiteral("Maintainer") << QStringLiteral("^[^<>]+ <[^@\\s<>]+@[^@\\s<>]+>$");
    // The pattern expects a synopsis of 1 to 79 characters, a newline, then a continuation line
    // that starts with a space and some text.
    QTest::newRow("Description has a short synopsis and a long text")
        << QStringLiteral("Description") << QStringLiteral("^[^\\n]{1,79}\\n \\S");
    QTest::newRow("Homepage") << QStringLiteral("Homepage") << QStringLiteral("^https://\\S+$");
    QTest::newRow("Section") << QStringLiteral("Section") << QStringLiteral("^[a-z]+$");
    // The template check's deeper pass; the check runs without it.
    QTest::newRow("Recommends php-cli") << QStringLiteral("Recommends") << QStringLiteral("\\bphp-cli\\b");
}

void DebPackageTest::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);

    // A missing field or failed dpkg-deb gives an empty value, which none of these patterns match.
    const QString value = package().controlField(field);
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(),
             qPrintable(field + QStringLiteral(": \"") + value + QStringLiteral("\" does not match ") + pattern));
}

// One row per NEEDED library of the program, each with the package that holds it on this machine,
// empty when ldd or dpkg cannot tell.
void DebPackageTest::declaresLinkedLibraries_data()
{
    QTest::addColumn<QString>("soname");
    QTest::addColumn<QString>("owner");

    const QString program = programPath();
    for (const QString &soname : pkgtest::neededLibraries(program))
        QTest::newRow(qPrintable(soname)) << soname << pkgtest::packageOfLibrary(program, soname);
}

void DebPackageTest::declaresLinkedLibraries()
{
    QFETCH(QString, soname);
    QFETCH(QString, owner);

    QVERIFY2(!owner.isEmpty(), qPrintable(QStringLiteral("no installed package holds ") + soname));
    // Any alternative of a choice counts, since dependedPackages lists them all.
    QVERIFY2(package().dependedPackages().contains(owner),
             qPrintable(QStringLiteral("Depends lacks ") + owner + QStringLiteral(", which holds ") + soname));
}

// Packages that must be in Depends by name, since no NEEDED entry leads to them.
void DebPackageTest::declaresRunTimeNeeds_data()
{
    QTest::addColumn<QString>("packageName");
    // Loaded at run time, so no linker records them.
    QTest::newRow("Qt's platform plugins") << QStringLiteral("qt6-qpa-plugins");
    QTest::newRow("Qt's Wayland platform") << QStringLiteral("qt6-wayland");
    QTest::newRow("a font for the Chinese texts") << QStringLiteral("fonts-noto-cjk");
}

void DebPackageTest::declaresRunTimeNeeds()
{
    QFETCH(QString, packageName);
    // On failure the whole Depends field is printed.
    QVERIFY2(package().dependedPackages().contains(packageName),
             qPrintable(package().controlField(QStringLiteral("Depends"))));
}

// One row per name in Depends, alternatives included.
void DebPackageTest::dependsOnPackagesThatExist_data()
{
    QTest::addColumn<QString>("packageName");
    for (const QString &name : package().dependedPackages())
        QTest::newRow(qPrintable(name)) << name;
}

void DebPackageTest::dependsOnPackagesThatExist()
{
    // scripts/install-deps installs every package named by hand in Depends,
    // so a misspelt name is one that dpkg has never heard of.
    QFETCH(QString, packageName);
    const QString known = pkgtest::toolOutput(
        QStringLiteral("dpkg-query"),
        {QStringLiteral("-W"), QStringLiteral("-f=${Package}"), packageName});
    // dpkg-query prints the bare name for a package it knows; for an unknown one it fails,
    // toolOutput gives an empty string and the compare fails.
    QCOMPARE(known, packageName);
}

// No GUI application is started; these checks need only files and tools.
QTEST_GUILESS_MAIN(DebPackageTest)
#include "tst_debpackage.moc"
