// The Song chain names only faces this machine has, best first.

#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace tessavel;

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void chainNamesOnlyInstalledFaces()
    {
        const QStringList chain = fonts::songFamilies();
        const QStringList installed = QFontDatabase::families();
        QVERIFY(!chain.isEmpty());
        for (const QString &family : chain)
            QVERIFY2(installed.contains(family, Qt::CaseInsensitive), qPrintable(family));
        // The Windows names are absent here; the Song face the machine
        // has comes first.
        QVERIFY(!chain.contains(QStringLiteral("SimSun")));
        QCOMPARE(chain.value(0), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(QFontInfo(fonts::songPixels(12)).family(), QStringLiteral("AR PL UMing CN"));
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
