// The function tags page in a full main window.

#include "functiontags.h"
#include "pagechecks.h"

#include <QTest>

using namespace tessavel;
using namespace tessavel::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kFunctionTagsPage = u"功能标签";

} // namespace

class FunctionTagsPage : public QObject
{
    Q_OBJECT

private slots:
    // verifyDeclaredControls compares the page that openPage returns with the declarations in
    // catalogue::functionTagsControls(), so this test and the catalogue have to change together.
    void controls()
    {
        const WindowFixture fixture;
        verifyDeclaredControls(fixture.openPage(kFunctionTagsPage), catalogue::functionTagsControls());
    }

    // Only direct children are counted, so the buttons inside the frame do not add to the total;
    // the page must hold exactly one widget, named 分组框7.
    void frameIsThePagesOnlyChild()
    {
        const WindowFixture fixture;
        const QWidget *page = fixture.openPage(kFunctionTagsPage);
        const QList<QWidget *> children = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.first()->objectName(), u"分组框7"_s);
    }

    // The page is shown before the buttons are pressed, and every tag button declared for it is
    // checked in turn against its snippet.
    void tagButtonsInsertTheirSnippets()
    {
        const WindowFixture fixture;
        showPage(fixture, kFunctionTagsPage);
        verifyEveryTagButton(fixture, catalogue::functionTagsControls());
    }

    // Each row names one tag button and the full text it must write, with the CR LF line breaks
    // exactly as the snippet holds them.
    void replacesTheSelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inserted");

        QTest::newRow("自定义字段") << u"超级按钮23"_s
                                    << u"v9调用自定义字段｛pc ... moreinfo=1}\r\n"
                                       u"列表页调用：{$r[ziduan]}\r\n"
                                       u"内容页调用：{$ziduan}"_s;
        QTest::newRow("循环递增") << u"超级按钮24"_s
                                  << u"<?php $i=0; ?>\r\n"
                                     u"{pc:content action=\"lists\" catid=\"\" num=\"\"}\r\n"
                                     u"{loop $data $r}\r\n"
                                     u"{$i}<a href=\"{$r[url]}\">{$r[title]}</a>\r\n"
                                     u" <?php ++$i; ?>\r\n"
                                     u"{/loop}\r\n"
                                     u"{/pc}"_s;
    }

    // Each row builds its own fixture, so the editor and the page start fresh every time.
    void replacesTheSelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, inserted);
        const WindowFixture fixture;
        showPage(fixture, kFunctionTagsPage);
        verifyReplacesSelection(fixture, button, inserted);
    }
};

QTEST_MAIN(FunctionTagsPage)
#include "tst_functiontagspage.moc"
