// One link through the real desktop opener, with no browser and no
// network: a stand-in browser script records the address it is given.
//
// Qt hands the address to xdg-open where it is installed, and otherwise
// straight to $BROWSER; xdg-open, finding no desktop and no handler, uses
// $BROWSER too. Either way the stand-in is what starts.

#include "mainwindow.h"
#include "startup.h"
#include "testsupport.h"
#include "urlopener.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tessavel;
using namespace tessavel::testing;

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString openedLog()
{
    return scratch().filePath(QStringLiteral("opened.txt"));
}

// Written before the application starts, so that no desktop is detected
// and no browser of the machine is found.
void installStandInBrowser()
{
    const QString browser = scratch().filePath(QStringLiteral("browser"));
    QFile script(browser);
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write the stand-in browser");
    // Written aside and moved, so the test never reads half a line.
    script.write("#!/bin/sh\n"
                 "printf '%s\\n' \"$1\" > \"$OPENED_LOG.part\" && mv \"$OPENED_LOG.part\" \"$OPENED_LOG\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QByteArray empty = QFile::encodeName(scratch().filePath(QStringLiteral("empty")));
    QDir().mkpath(QFile::decodeName(empty));
    qputenv("BROWSER", QFile::encodeName(browser));
    qputenv("OPENED_LOG", QFile::encodeName(openedLog()));
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        qputenv(name, empty);
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "DEFAULT_BROWSER"})
        qunsetenv(name);
}

} // namespace

class TestBrowserHandoff : public QObject
{
    Q_OBJECT

public:
    static void initMain() { installStandInBrowser(); }

private slots:
    void upgradeOpensTheMakersSite()
    {
        QVERIFY(scratch().isValid());
        setUpApplication();
        RecordingClipboard clipboard;
        SystemUrlOpener opener; // the real one
        FakeScreenReader screen;
        CursorPoint cursorPoint;
        MainWindow window({clipboard, opener, screen}, cursorPoint);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.findChild<QAction *>(QStringLiteral("openUpgrade"))->trigger();

        QFile log(openedLog());
        QTRY_VERIFY_WITH_TIMEOUT(log.exists(), 15000);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("http://www.ombrecht.net\n"));
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TestBrowserHandoff)
#include "tst_browserhandoff.moc"
