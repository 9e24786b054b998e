#pragma once

#include "command.h"
#include "cursorpoint.h"
#include "desktop.h"

#include <QMainWindow>

#include <memory>

namespace tessavel {

class OutputEditor;
class TabControl;

namespace checker {
class PhpLint;
class ProblemMarks;
class ProblemsWindow;
struct Problem;
}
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

    // "检查模板": checks the editor's text, lists and marks the problems.
    void checkTemplate();
    // The list of the last check, or nullptr before the first.
    checker::ProblemsWindow *problemsWindow() const { return m_problems; }
    // The marks of the last check in the editor, or nullptr before it.
    checker::ProblemMarks *problemMarks() const { return m_problemMarks; }
    // Where "检查模板" gets PHP's verdict; php on the PATH unless replaced.
    void setPhpLint(std::unique_ptr<checker::PhpLint> lint);

private:
    void buildFrame();
    void buildPages();
    void buildStatusBar();
    void openLink(const menubar::WebLink &link);
    void showProblem(const checker::Problem &problem);
    void placeBeside(QWidget *window) const;

    Desktop m_desktop;
    OutputEditor *m_editor = nullptr;
    TabControl *m_tabs = nullptr;
    tools::ColourPicker *m_picker = nullptr;
    std::unique_ptr<checker::PhpLint> m_phpLint;
    checker::ProblemMarks *m_problemMarks = nullptr;
    checker::ProblemsWindow *m_problems = nullptr;
};

} // namespace tessavel
