#pragma once

// Shared by the tests of the menus, links and the About and Contact
// windows: a recorder behind the desktop's URL opener, the controls that
// the tests put the focus on, and a way to find and close the modal window.

#include "tabcontrol.h"
#include "tagbutton.h"
#include "testsupport.h"
#include "windows_menus.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QUrl>

namespace tessavel::testing {

// Records every address handed to QDesktopServices::openUrl instead of
// starting a browser; the handlers go again with the recorder.
class UrlRecorder final : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const QString &scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    ~UrlRecorder() override
    {
        for (const QString &scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList urls;

public slots:
    void record(const QUrl &url) { urls.append(url.toString()); }

private:
    static QStringList schemes() { return {QStringLiteral("http"), QStringLiteral("https")}; }
};

// The link buttons of page 1 as they stand in the finished window. Where
// the page does not hold them yet, stand-ins with their form names are
// placed and connected as the page's own would be.
inline void ensureLinkButtons(WindowFixture &fixture)
{
    if (fixture.find<QPushButton>(QStringLiteral("超级按钮20")))
        return;
    QWidget *page = fixture.window->tabs()->page(0);
    auto *bugReport = new FlatButton(QStringLiteral("[BUG反馈]"), page);
    bugReport->setObjectName(QStringLiteral("超级按钮20"));
    bugReport->setGeometry(608, 64, 72, 24);
    auto *askForHelp = new FlatButton(QStringLiteral("[问题求助]"), page);
    askForHelp->setObjectName(QStringLiteral("超级按钮22"));
    askForHelp->setGeometry(608, 96, 72, 24);
    windows::connectLinkButtons(fixture.window.get());
}

// A single-line box of the window (page 4's 编辑框1 once it is built), or a
// stand-in with that name on page 4.
inline QLineEdit *singleLineBox(WindowFixture &fixture)
{
    if (auto *box = fixture.window->findChild<QLineEdit *>())
        return box;
    auto *box = new QLineEdit(fixture.window->tabs()->page(3));
    box->setObjectName(QStringLiteral("编辑框1"));
    box->setGeometry(16, 40, 120, 24);
    return box;
}

// The page that holds widget, or -1 for the controls below the tabs.
inline int pageOf(const WindowFixture &fixture, const QWidget *widget)
{
    TabControl *tabs = fixture.window->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->page(i)->isAncestorOf(widget))
            return i;
    }
    return -1;
}

// Shows the main window and makes it the active one, as a click on it
// would; there is no window manager to do it.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Closes whatever modal window is open and waits until it is gone.
inline bool closeModalWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::activeModalWidget() == nullptr;
}

} // namespace tessavel::testing
