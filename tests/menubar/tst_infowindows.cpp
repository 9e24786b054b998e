// The About and Contact windows: their fixed content, their frame, and how
// they hold the whole program while they are open.

#include "aboutwindow.h"
#include "contactwindow.h"
#include "menubartestsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <memory>
#include <optional>

using namespace tessavel;
using namespace tessavel::testing;
using menubar::AboutWindow;
using menubar::ContactWindow;
using menubar::InfoWindow;

namespace {

// Which of the two info windows a row builds; with Q_DECLARE_METATYPE below it can be a QTest
// column.
enum class Kind { About, Contact };
// How holdsTheProgramUntilClosed closes the open window: Esc, a click on 确定, or close() as the
// title bar's close button would do; only About rows use the button.
enum class Closer { Escape, OkButton, CloseButton };

// Returns an owner; tests that open the window modally release it, since the window is expected to
// delete itself once closed.
std::unique_ptr<InfoWindow> makeWindow(Kind kind)
{
    if (kind == Kind::About)
        return std::make_unique<AboutWindow>();
    return std::make_unique<ContactWindow>();
}

// Every text the window shows, by form name; the caption under "".
QMap<QString, QString> shownTexts(const QWidget *window)
{
    // Keyed by object name, so a control with no name would share the empty key with the caption
    // and overwrite it, and of two controls with one name only the last inserted survives.
    QMap<QString, QString> texts;
    texts.insert(QString(), window->windowTitle());
    const auto labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        texts.insert(label->objectName(), label->text());
    const auto frames = window->findChildren<QGroupBox *>();
    for (const QGroupBox *frame : frames)
        texts.insert(frame->objectName(), frame->title());
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons)
        texts.insert(button->objectName(), button->text());
    return texts;
}

// Picks the shown text by control kind in the same order as shownTexts; any other widget gives an
// empty string.
QString textOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

} // namespace

// Lets Kind and Closer be stored in data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Closer)

class TestInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row: closeModalWindow must succeed before the
    // main window fixture, if one was made, is destroyed.
    void cleanup()
    {
        QVERIFY(closeModalWindow());
        m_fixture.reset();
    }

    void controls_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent"); // form name; empty: the window
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("wraps"); // running text, top-aligned

        // An empty parent means the control sits directly on the window; frame names the group box
        // that holds the running-text labels.
        const QString window;
        const QString frame = QStringLiteral("分组框1");
        // Geometry is compared exactly, relative to the parent; controls inside 分组框1 are placed
        // relative to the frame, so 标签4 at (15, 22) lies within a frame that itself starts at (16,
        // 103).
        QTest::newRow("about 标签1") << Kind::About << QStringLiteral("标签1") << window
                                   << QStringLiteral("软件名称： Tessavel") << QRect(24, 8, 232, 32) << false;
        QTest::newRow("about 标签2") << Kind::About << QStringLiteral("标签2") << window
                                   << QStringLiteral("软件版本： 2.0") << QRect(24, 34, 248, 32) << false;
        QTest::newRow("about 标签3") << Kind::About << QStringLiteral("标签3") << window
                                   << QStringLiteral("    技术支持:Ombrecht www.ombrecht.net\r\n"
                                                     "    为PhpCMS用户提供技术支持，承接PhpCMS二次开发\r\n")
                                   << QRect(24, 70, 328, 40) << true;
        QTest::newRow("about 超级按钮1") << Kind::About << QStringLiteral("超级按钮1") << window
                                      << QStringLiteral("确定") << QRect(288, 24, 72, 32) << false;
        QTest::newRow("about 分组框1") << Kind::About << frame << window << QStringLiteral("功能介绍：")
                                    << QRect(16, 103, 344, 129) << false;
        QTest::newRow("about 标签4")
            << Kind::About << QStringLiteral("标签4") << frame
            << QStringLiteral("    Tessavel帮助PhpCMS模板制作者快速、高效地制作风格模板，功能速查，代码生成，"
                              "方便调用，让你在制作PhpCMS风格模板时时得心应手，PhpCMS爱好者必备！")
            << QRect(15, 22, 320, 66) << true;
        QTest::newRow("about 标签5")
            << Kind::About << QStringLiteral("标签5") << frame
            << QStringLiteral("    目前是V2.0的Beta版本，很多功能还没有添加，我们会一直完善它，我们期待着您的"
                              "意见和建议，以便本软件能更好的帮助您工作 ，最后感谢您使用本软件！")
            << QRect(16, 81, 312, 40) << true;
        // Picture boxes are labels with a pixmap and no text, so their expected text is empty and
        // the label checks in controls skip them.
        QTest::newRow("about 图片框1") << Kind::About << QStringLiteral("图片框1") << window << QString()
                                    << QRect(16, 240, 128, 64) << false;
        QTest::newRow("about 图片框6") << Kind::About << QStringLiteral("图片框6") << window << QString()
                                    << QRect(232, 240, 128, 64) << false;

        QTest::newRow("contact 标签1") << Kind::Contact << QStringLiteral("标签1") << window
                                     << QStringLiteral("欢迎提交BUG，提意见和建议，官方网站www.ombrecht.net")
                                     << QRect(16, 24, 336, 32) << false;
        QTest::newRow("contact 分组框1") << Kind::Contact << frame << window << QStringLiteral("联系方式：")
                                      << QRect(11, 63, 344, 161) << false;
        QTest::newRow("contact 标签5") << Kind::Contact << QStringLiteral("标签5") << frame
                                     << QStringLiteral("QQ：81736452       294071836\r\n"
                                                       "\r\n"
                                                       "\r\n"
                                                       "E-mail:support@ombrecht.net\r\n"
                                                       "\r\n"
                                                       "\r\n"
                                                       "Ombrecht工作室：www.ombrecht.net")
                                     << QRect(64, 36, 221, 109) << true;
    }

    void controls()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(bool, wraps);

        // A fresh window per row, never shown, deleted by the unique_ptr at the end of the row.
        const auto window = makeWindow(kind);
        auto *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        // A control outside the frame must be a direct child of the window, one inside must have
        // the named frame as its parent.
        if (parent.isEmpty())
            QCOMPARE(control->parentWidget(), window.get());
        else
            QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(textOf(control), text);
        QCOMPARE(control->geometry(), geometry);
        // Every control needs an accessible name; its object name is printed on failure.
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
        // Only labels with text are checked further: all must be plain text, so the \r\n and other
        // characters show as given, and running text wraps top-aligned while single lines are
        // vertically centred.
        if (auto *label = qobject_cast<QLabel *>(control); label && !text.isEmpty()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->wordWrap(), wraps);
            QCOMPARE(label->alignment(), wraps ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignVCenter));
        }
    }

    void aboutPictures()
    {
        AboutWindow window;
        const auto *maker = window.findChild<QLabel *>(QStringLiteral("图片框1"));
        const auto *resourceSite = window.findChild<QLabel *>(QStringLiteral("图片框6"));
        // Pixmap sizes as loaded, not the 128 by 64 boxes that hold them.
        QCOMPARE(maker->pixmap().size(), QSize(155, 79));
        QCOMPARE(resourceSite->pixmap().size(), QSize(139, 69));
        QCOMPARE(maker->frameShape(), QFrame::NoFrame);
        QCOMPARE(resourceSite->frameShape(), QFrame::NoFrame);
    }

    void frame_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("outerSize");
        QTest::newRow("about") << Kind::About << QStringLiteral("关于Tessavel") << QSize(380, 338);
        QTest::newRow("contact") << Kind::Contact << QStringLiteral("联系我们") << QSize(371, 258);
    }

    void frame()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, outerSize);

        // Ownership passes to the window; the QPointer turns null when it is deleted, which is how
        // the end of the test sees the close complete.
        InfoWindow *window = makeWindow(kind).release(); // deletes itself on close
        QPointer<InfoWindow> guard = window;
        window->openModal();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QCOMPARE(window->windowTitle(), caption);
        // frameGeometry includes title bar and borders, so these sizes are the outer ones, not the
        // client area.
        QCOMPARE(window->frameGeometry().size(), outerSize);
        // Equal minimum and maximum sizes: the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // A window of its own, with its own taskbar entry, not an owned dialog.
        QCOMPARE(window->windowType(), Qt::Window);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                    | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        // openModal must leave this window as the one modal widget that blocks the rest of the
        // program.
        QCOMPARE(QApplication::activeModalWidget(), window);
        QVERIFY(window->windowIcon().isNull());

        // Centred on its screen's available area, frame included, within one pixel in x and y
        // taken together.
        const QPoint screenCentre = window->screen()->availableGeometry().center();
        QVERIFY2((window->frameGeometry().center() - screenCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("window centre %1,%2")
                                .arg(window->frameGeometry().center().x())
                                .arg(window->frameGeometry().center().y())));

        // Deletion may come after close returns, so the guard is polled rather than checked at
        // once.
        window->close();
        QTRY_VERIFY(guard.isNull());
    }

    void focusChain_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("focusable");
        QTest::newRow("about") << Kind::About << QStringList{QStringLiteral("超级按钮1")};
        QTest::newRow("contact") << Kind::Contact << QStringList{};
    }

    void focusChain()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, focusable);

        InfoWindow *window = makeWindow(kind).release();
        window->openModal();
        // Waits for activation, not just exposure, since focus and key clicks only reach an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(window));

        QStringList takesFocus;
        const auto children = window->findChildren<QWidget *>();
        for (QWidget *child : children) {
            QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
            // Widgets whose policy includes Qt::TabFocus are the ones Tab can reach; About must
            // have only 确定, Contact none.
            if (child->focusPolicy() & Qt::TabFocus)
                takesFocus.append(child->objectName());
        }
        QCOMPARE(takesFocus, focusable);

        // Tab and Shift+Tab go round the chain and stay in the window.
        const QWidget *first = focusable.isEmpty() ? nullptr : window->findChild<QWidget *>(focusable.first());
        // The focus may arrive after activation, so it is polled.
        if (first)
            QTRY_COMPARE(QApplication::focusWidget(), first);
        // With one member in the chain, Tab wraps back to it.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first ? first : QApplication::focusWidget());
        // The window stays the active modal widget: Tab never hands the focus to the main window.
        QCOMPARE(QApplication::activeModalWidget(), window);
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(QApplication::activeModalWidget(), window);
        if (first)
            QCOMPARE(QApplication::focusWidget(), first);
    }

    void enterDoesNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("about") << Kind::About;
        QTest::newRow("contact") << Kind::Contact;
    }

    void enterDoesNothing()
    {
        QFETCH(Kind, kind);
        InfoWindow *window = makeWindow(kind).release();
        QPointer<InfoWindow> guard = window;
        window->openModal();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // On the About window the focus is on "确定", which is no default
        // button: Enter neither clicks it nor closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return and the keypad Enter are both sent to whatever holds the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        // Handles posted events and then pending deferred deletes, so that a close with delayed
        // deletion would already have removed the window before the guard is checked.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QVERIFY(window->isVisible());
    }

    void holdsTheProgramUntilClosed_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Closer>("closer");
        QTest::newRow("about, Esc") << Kind::About << Closer::Escape;
        QTest::newRow("about, 确定") << Kind::About << Closer::OkButton;
        QTest::newRow("about, close button") << Kind::About << Closer::CloseButton;
        QTest::newRow("contact, Esc") << Kind::Contact << Closer::Escape;
        QTest::newRow("contact, close button") << Kind::Contact << Closer::CloseButton;
    }

    void holdsTheProgramUntilClosed()
    {
        QFETCH(Kind, kind);
        QFETCH(Closer, closer);

        // Each row builds a new main window fixture; cleanup destroys it.
        openMainWindow();
        QWidget *main = m_fixture->window.get();
        OutputEditor *editor = m_fixture->editor();
        editor->setPlainText(QStringLiteral("{$title}"));
        editor->setFocus();
        QWidget *window = openThroughItsTrigger(kind);
        QVERIFY(window);
        QPointer<QWidget> guard = window;
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Keys and clicks as the platform delivers them to the main window
        // (typing, a link's shortcut, Ctrl+Q, a click on "清空"), and the
        // main window's shortcuts pressed in the open window.
        QWindow *mainHandle = main->windowHandle();
        // The centre of 清空 is mapped into main window coordinates because the click goes to the
        // main window's QWindow, as the platform would send it, not to the button widget.
        auto *clear = m_fixture->find<QPushButton>(QStringLiteral("按钮2"));
        const QPoint clearCentre = clear->mapTo(main, clear->rect().center());
        // Typing, Ctrl+J, Ctrl+Q and the click go to the main window's native window, where the
        // modal window must stop them.
        QTest::keyClick(mainHandle, Qt::Key_X);
        QTest::keyClick(mainHandle, Qt::Key_J, Qt::ControlModifier);
        QTest::keyClick(mainHandle, Qt::Key_Q, Qt::ControlModifier);
        QTest::mouseClick(mainHandle, Qt::LeftButton, {}, clearCentre);
        // Ctrl+U, Ctrl+Q and Ctrl+A pressed in the info window must not reach the main window's
        // shortcuts; Ctrl+A is the About trigger of the editor.
        QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // Nothing got through: the editor keeps its text, no address was recorded as opened, the
        // main window stays and the info window is still the modal one.
        QCOMPARE(editor->toPlainText(), QStringLiteral("{$title}"));
        QVERIFY(m_fixture->urls.urls.isEmpty());
        QVERIFY(main->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), window);

        switch (closer) {
        case Closer::Escape:
            QTest::keyClick(window, Qt::Key_Escape);
            break;
        case Closer::OkButton:
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("超级按钮1")), Qt::LeftButton);
            // Closed after the click has been handled, not inside it.
            QVERIFY(window->isVisible());
            break;
        case Closer::CloseButton:
            window->close();
            break;
        }
        // Each way of closing ends with the window deleted and no modal widget left, while the
        // main window and its text stay.
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(main->isVisible());
        QCOMPARE(editor->toPlainText(), QStringLiteral("{$title}"));

        // The same click reaches the main window again.
        QTest::mouseClick(mainHandle, Qt::LeftButton, {}, clearCentre);
        // The same click now clears the editor, so input was blocked only while the window was
        // open.
        QCOMPARE(editor->toPlainText(), QString());
    }

    void reopeningBuildsAfresh()
    {
        openMainWindow();
        m_fixture->editor()->setFocus();
        QWidget *first = openThroughItsTrigger(Kind::About);
        QVERIFY(first);
        QPointer<QWidget> guard = first;
        // The texts of the first window are recorded before one label is changed, so the second
        // window can only match if it is built anew rather than reused.
        const QMap<QString, QString> texts = shownTexts(first);
        first->findChild<QLabel *>(QStringLiteral("标签1"))->setText(QStringLiteral("changed"));
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull());

        // No window manager hands the activation back; do it as a click would.
        QVERIFY(showActive(m_fixture->window.get()));
        m_fixture->editor()->setFocus();
        QWidget *second = openThroughItsTrigger(Kind::About);
        QVERIFY(second);
        // The same texts as before the change, so 标签1 does not read "changed".
        QCOMPARE(shownTexts(second), texts);
    }

private:
    void openMainWindow()
    {
        // Builds a new WindowFixture in place, replacing any earlier one.
        m_fixture.emplace();
        QVERIFY(showActive(m_fixture->window.get()));
    }

    // Ctrl+A in the output editor, or a click on "[问题求助]" on page 1.
    QWidget *openThroughItsTrigger(Kind kind)
    {
        // The result is the active modal widget cast to the expected class, so a wrong or missing
        // window gives null and the caller's QVERIFY fails.
        if (kind == Kind::About) {
            QTest::keyClick(m_fixture->editor(), Qt::Key_A, Qt::ControlModifier);
            return qobject_cast<AboutWindow *>(QApplication::activeModalWidget());
        }
        // The Contact trigger is on page 全局标签, which must be current before the click can reach
        // the button.
        m_fixture->selectPage(u"全局标签");
        QTest::mouseClick(m_fixture->find<QPushButton>(QStringLiteral("超级按钮22")), Qt::LeftButton);
        return qobject_cast<ContactWindow *>(QApplication::activeModalWidget());
    }

    // Empty between tests; only tests that need the main window fill it.
    std::optional<WindowFixture> m_fixture;
};

// QTEST_MAIN creates a QApplication, which the windows, modality and focus checks need.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
