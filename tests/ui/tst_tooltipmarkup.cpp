// The tab tooltips' mark-up, turned into the rich text Qt's tooltip shows.

#include "tooltipmarkup.h"

#include <QTest>

using namespace tessavel;

class TooltipMarkupTest : public QObject
{
    Q_OBJECT

private slots:
    void toHtml_data();
    void toHtml();
};

// Bold passes through, a colour tag becomes an inline-styled span, and any other mark-up
// characters are escaped.
void TooltipMarkupTest::toHtml_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("html");
    QTest::newRow("bold") << QStringLiteral("<b>全局标签</b>") << QStringLiteral("<b>全局标签</b>");
    QTest::newRow("bold red") << QStringLiteral("<b><color=red>视频教程</color></b>")
                              << QStringLiteral("<b><span style=\"color:red\">视频教程</span></b>");
    QTest::newRow("plain escaped") << QStringLiteral("a<i>&") << QStringLiteral("a&lt;i&gt;&amp;");
    // A quoted colour value followed by extra words is not taken as a colour tag, and its opening
    // part is escaped as plain text.
    QTest::newRow("bad colour kept as text")
        << QStringLiteral("<color=\"x\" onload>t</color>")
        << QStringLiteral("&lt;color=&quot;x&quot; onload&gt;t</span>");
    // Without its closing angle bracket, the colour tag stays escaped text.
    QTest::newRow("unclosed colour") << QStringLiteral("<color=red") << QStringLiteral("&lt;color=red");
}

void TooltipMarkupTest::toHtml()
{
    QFETCH(QString, markup);
    QFETCH(QString, html);
    QCOMPARE(tooltipMarkupToHtml(markup), html);
}

// Runs without an application object, so the conversion needs no GUI.
QTEST_APPLESS_MAIN(TooltipMarkupTest)
#include "tst_tooltipmarkup.moc"
