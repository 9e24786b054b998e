// Pages get their controls when first shown. Whatever the order in which a
// user opens them, each page ends up exactly as if all nine had been built
// at start, in tab order: the same controls with the same names, kinds,
// places, texts and accessible names, and the same Tab order.

#include "colourpicker.h"
#include "outputeditor.h"
#include "pagetable.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using namespace tessavel;
using namespace tessavel::testing;

namespace {

QString textOf(const QWidget *widget)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(widget))
        return box->toPlainText();
    return widget->property("text").toString();
}

// Everything under a page a user could tell apart, one line a widget, in
// the order the page made them.
QStringList describe(const QWidget *page)
{
    QStringList lines;
    const auto widgets = page->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QRect g = widget->geometry();
        lines.append(QStringLiteral("%1 %2 %3,%4 %5x%6 [%7] [%8] %9")
                         .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height())
                         .arg(textOf(widget), widget->accessibleName())
                         .arg(widget->isVisibleTo(page) ? u"shown" : u"hidden"));
    }
    return lines;
}

// The window's tab stops in the order Tab visits them.
QStringList tabOrder(QWidget *window)
{
    QStringList order;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            order.append(QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName());
    }
    return order;
}

// Opens the pages in an order that is neither forwards nor backwards.
constexpr int kScrambled[] = {8, 2, 7, 1, 4, 0, 6, 3, 5};

} // namespace

class LazyPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheFirstPageIsBuiltAtStart()
    {
        WindowFixture fixture;
        QVERIFY(!fixture.page(u"全局标签")->findChildren<QWidget *>().isEmpty());
        const QStringList later{u"列表标签"_qs, u"内容标签"_qs, u"采集参数"_qs, u"功能标签"_qs,
                                u"参数列表"_qs, u"GET标签示例"_qs, u"小工具"_qs, u"视频教程"_qs};
        for (const QString &caption : later)
            QVERIFY2(fixture.page(caption)->findChildren<QWidget *>().isEmpty(), qPrintable(caption));
        // The picker's timer does not wait for its page.
        QVERIFY(fixture.window->findChild<tools::ColourPicker *>()->timer()->isActive());
    }

    void pagesEndUpAsIfBuiltAtStart()
    {
        // Each page built the way the window built all nine at start.
        setUpApplication();
        QWidget owner;
        auto *editor = new OutputEditor(&owner);
        FakeScreenReader screen;
        CursorPoint cursorPoint;
        tools::ColourPicker picker(cursorPoint, screen, &owner);
        RecordingUrlOpener urls;
        QList<QStringList> eager;
        for (const PageDecl &decl : pageTable()) {
            auto *page = new QWidget(&owner);
            decl.build(PageContext{page, {editor, [](Command) {}}}, PageParts{picker, urls});
            eager.append(describe(page));
        }

        WindowFixture fixture;
        TabControl *tabs = fixture.window->tabs();
        QCOMPARE(tabs->count(), int(eager.size()));
        for (int index : kScrambled)
            tabs->setCurrentIndex(index);
        for (int index = 0; index < tabs->count(); ++index)
            QCOMPARE(describe(tabs->page(index)), eager[index]);
    }

    void tabOrderDoesNotDependOnWhichPageWasOpenedFirst()
    {
        WindowFixture inOrder;
        inOrder.openEveryPage();
        WindowFixture scrambled;
        for (int index : kScrambled)
            scrambled.window->tabs()->setCurrentIndex(index);

        const QStringList expected = tabOrder(inOrder.window.get());
        QVERIFY2(expected.size() > 60, qPrintable(QString::number(expected.size())));
        QCOMPARE(tabOrder(scrambled.window.get()), expected);
    }
};

QTEST_MAIN(LazyPagesTest)
#include "tst_lazypages.moc"
