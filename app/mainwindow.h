#pragma once

#include "clipboard.h"
#include "cursorpoint.h"

#include <QMainWindow>

#include <memory>

namespace tessavel {

class OutputEditor;
class TabControl;

class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // The client area below the menu bar, at 100% scale.
    static constexpr QSize kClientSize{752, 457};

    explicit MainWindow(CursorPoint &cursorPoint,
                        std::unique_ptr<ClipboardSink> clipboard = std::make_unique<SystemClipboard>(),
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    OutputEditor *editor() const { return m_editor; }
    TabControl *tabs() const { return m_tabs; }

    // "复制" and "清空".
    void copyAll();
    void clearAll();
    // "刷新": repaint the window and every visible child, nothing else.
    void refresh();

    // Opens centred on the screen that holds the pointer.
    void showCentred();

private:
    void buildFrame();
    void buildPages();
    void buildStatusBar();
    void buildFileMenu();

    CursorPoint &m_cursorPoint;
    std::unique_ptr<ClipboardSink> m_clipboard;
    OutputEditor *m_editor = nullptr;
    TabControl *m_tabs = nullptr;
};

} // namespace tessavel
