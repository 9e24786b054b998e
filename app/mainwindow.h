#pragma once

#include "command.h"
#include "cursorpoint.h"
#include "desktop.h"

#include <QMainWindow>

namespace tessavel {

class OutputEditor;
class TabControl;

namespace menubar {
struct WebLink;
}
namespace tools {
class ColourPicker;
}

class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // The client area below the menu bar, at 100% scale.
    static constexpr QSize kClientSize{752, 457};

    MainWindow(const Desktop &desktop, CursorPoint &cursorPoint, QWidget *parent = nullptr);
    ~MainWindow() override;

    OutputEditor *editor() const { return m_editor; }
    TabControl *tabs() const { return m_tabs; }

    // "复制" and "清空".
    void copyAll();
    void clearAll();
    // "刷新": repaint the window and every visible child, nothing else.
    void refresh();
    // What the menus and the link buttons ask for.
    void runCommand(Command command);

    // Opens centred by its outer frame on the screen that holds the pointer.
    void showCentred();

private:
    void buildFrame();
    void buildPages();
    void buildStatusBar();
    void openLink(const menubar::WebLink &link);

    Desktop m_desktop;
    OutputEditor *m_editor = nullptr;
    TabControl *m_tabs = nullptr;
    tools::ColourPicker *m_picker = nullptr;
};

} // namespace tessavel
