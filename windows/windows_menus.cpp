/*
 * Builds the drop-down menus from constant tables of title, shortcut and id, appends them to the
 * window's menu bar and connects actions by id: link commands open a web page and "openAbout"
 * opens the About window. It also wires two first-page buttons found by object name, then skins
 * the menu bar.
 */
#include "windows_menus.h"

#include "aboutwindow.h"
#include "contactwindow.h"
#include "menus.h"
#include "menuskin.h"
#include "sitelinks.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace tessavel::windows {

namespace {

constexpr MenuCommand kResourceCommands[] = {
    {u"PHPCMS教程资料", u"Ctrl+J", u"openTutorials"},
    {u"PHPCMS模板下载", u"Ctrl+M", u"openTemplates"},
};
constexpr MenuCommand kCommunityCommands[] = {
    {u"PHPCMS官方论坛", u"Ctrl+L", u"officialForum"},
    {u"模板分享社区", u"Ctrl+E", u"openCommunity"},
};
constexpr MenuCommand kHelpCommands[] = {
    {u"PHPCMS帮助手册", u"Ctrl+P", u"openManual"},
    {u"PHPCMS官方网站", u"Ctrl+R", u"openOfficialSite"},
    {u"版本升级", u"Ctrl+U", u"openUpgrade"},
    {u"关于本软件", u"Ctrl+A", u"openAbout"},
};
// Menus are appended in this order, each with its commands in table order.
constexpr MenuTitle kMenus[] = {
    {u"PHPCMS资源", kResourceCommands},
    {u"技术交流社区", kCommunityCommands},
    {u"帮助", kHelpCommands},
};

// Maps a command id from the tables above to the web link it opens.
struct LinkCommand
{
    QStringView id;
    WebLink link;
};

// "officialForum" and "openAbout" have no entry here; "openAbout" is connected separately.
constexpr LinkCommand kLinkCommands[] = {
    {u"openTutorials", links::kTutorials},
    {u"openTemplates", links::kTemplates},
    {u"openCommunity", links::kCommunity},
    {u"openManual", links::kManual},
    {u"openOfficialSite", links::kOfficialSite},
    {u"openUpgrade", links::kUpgrade},
};

// "[BUG反馈]" (超级按钮20) opens the contact page, "[问题求助]" (超级按钮22)
// the Contact window.
void connectLinkButtons(QWidget *window)
{
    // findChild returns null when no such button exists, and then nothing is connected.
    if (auto *bugReport = window->findChild<QAbstractButton *>(QStringLiteral("超级按钮20")))
        QObject::connect(bugReport, &QAbstractButton::clicked, window,
                         [] { openWebLink(links::kBugReport); });
    if (auto *askForHelp = window->findChild<QAbstractButton *>(QStringLiteral("超级按钮22")))
        QObject::connect(askForHelp, &QAbstractButton::clicked, window, [] { ContactWindow::openNew(); });
}

} // namespace

void installMenus(QMainWindow *window)
{
    // Runs before the lookups below so the actions they find by id exist.
    appendMenus(window->menuBar(), window, kMenus);
    for (const LinkCommand &command : kLinkCommands) {
        // Copied so the lambda captures the link by value.
        const WebLink link = command.link;
        QObject::connect(menuAction(window, command.id), &QAction::triggered, window,
                         [link] { openWebLink(link); });
    }
    QObject::connect(menuAction(window, u"openAbout"), &QAction::triggered, window,
                     [] { AboutWindow::openNew(); });
    // "PHPCMS官方论坛" is left without a handler but enabled, so that Ctrl+L
    // is still the window's key and never reaches the focused control.
    connectLinkButtons(window);
    // Runs last, once every menu has been added.
    applyMenuSkin(window->menuBar());
}

} // namespace tessavel::windows
