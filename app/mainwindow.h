#pragma once

#include "command.h"
#include "cursorpoint.h"
#include "desktop.h"
#include "phplintcommand.h"

#include <QMainWindow>

namespace tessavel {

class OutputEditor;
class TabControl;

namespace checker {
class EditorCheck;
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

    // "检查模板": checks the editor's text, lists and marks the problems;
    // PHP's verdict follows when php answers, without holding up the window.
    void checkTemplate();
    // The list of the last check, or nullptr before the first.
    checker::ProblemsWindow *problemsWindow() const { return m_problems; }
    // The marks of the last check in the editor, or nullptr before it.
    checker::ProblemMarks *problemMarks() const { return m_problemMarks; }
    // The running check, or nullptr before the first.
    checker::EditorCheck *editorCheck() const { return m_check; }
    // What "检查模板" runs as `php -l`: php on the PATH unless replaced.
    void setPhp(const QString &program, int timeoutMs);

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
    QString m_phpProgram = QStringLiteral("php");
    int m_phpTimeoutMs = checker::kPhpLintTimeoutMs;
    checker::EditorCheck *m_check = nullptr;
    checker::ProblemMarks *m_problemMarks = nullptr;
    checker::ProblemsWindow *m_problems = nullptr;
};

} // namespace tessavel
