/*
 * Declares the five menus of the main menu bar as constant tables whose entries give a caption, a
 * shortcut, a Command value and an object name. appendMenus turns them into the bar's menus and
 * routes each chosen command to runCommand. The skin goes on last, because applyMenuSkin only
 * connects the menus it finds as direct children of the bar at that moment.
 */
#include "menubar.h"

#include "menus.h"
#include "menuskin.h"

#include <QMainWindow>
#include <QMenuBar>

namespace tessavel::menubar {

namespace {

constexpr MenuCommand kFileCommands[] = {
    {u"刷新", u"F5", Command::Refresh, u"refresh"},
    {u"退出", u"Ctrl+Q", Command::Quit, u"quit"},
};
constexpr MenuCommand kResourceCommands[] = {
    {u"PHPCMS教程资料", u"Ctrl+J", Command::OpenTutorials, u"openTutorials"},
    {u"PHPCMS模板下载", u"Ctrl+M", Command::OpenTemplates, u"openTemplates"},
};
constexpr MenuCommand kCommunityCommands[] = {
    {u"PHPCMS官方论坛", u"Ctrl+L", Command::OfficialForum, u"officialForum"},
    {u"模板分享社区", u"Ctrl+E", Command::OpenCommunity, u"openCommunity"},
};
constexpr MenuCommand kCheckCommands[] = {
    {u"检查模板", u"F7", Command::CheckTemplate, u"checkTemplate"},
};
constexpr MenuCommand kHelpCommands[] = {
    {u"PHPCMS帮助手册", u"Ctrl+P", Command::OpenManual, u"openManual"},
    {u"PHPCMS官方网站", u"Ctrl+R", Command::OpenOfficialSite, u"openOfficialSite"},
    {u"版本升级", u"Ctrl+U", Command::OpenUpgrade, u"openUpgrade"},
    {u"关于本软件", u"Ctrl+A", Command::OpenAbout, u"openAbout"},
};
// The order here is the order on the bar; the spaces around 文件 stay part of its caption.
constexpr MenuTitle kMenus[] = {
    {u"  文件  ", kFileCommands},
    {u"PHPCMS资源", kResourceCommands},
    {u"技术交流社区", kCommunityCommands},
    {u"检查", kCheckCommands},
    {u"帮助", kHelpCommands},
};

} // namespace

void installMenus(QMainWindow *window, const std::function<void(Command)> &runCommand)
{
    // QMainWindow::menuBar creates the bar if the window has none yet.
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("超级菜单1"));
    appendMenus(bar, window, kMenus, runCommand);
    applyMenuSkin(bar);
}

} // namespace tessavel::menubar
