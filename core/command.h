#pragma once

namespace tessavel {

// Everything a menu command or a link button can ask of the program. Tables
// name the command; the main window runs it. A command that no table names
// or no handler runs shows up at compile time (-Wswitch), not as a button
// that silently does nothing.
enum class Command {
    Refresh,          // "刷新"
    Quit,             // "退出"
    OpenTutorials,    // "PHPCMS教程资料"
    OpenTemplates,    // "PHPCMS模板下载"
    OfficialForum,    // "PHPCMS官方论坛": holds its key, opens nothing
    OpenCommunity,    // "模板分享社区"
    OpenManual,       // "PHPCMS帮助手册"
    OpenOfficialSite, // "PHPCMS官方网站"
    OpenUpgrade,      // "版本升级"
    OpenAbout,        // "关于本软件"
    ReportBug,        // "[BUG反馈]" on the first page
    AskForHelp,       // "[问题求助]" on the first page
    CheckTemplate,    // "检查模板"
};

} // namespace tessavel
