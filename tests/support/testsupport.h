#pragma once

// Shared by the GUI tests: a main window whose clipboard is a recorder,
// and lookups by form name.

#include "clipboard.h"
#include "cursorpoint.h"
#include "mainwindow.h"
#include "outputeditor.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace tessavel::testing {

class RecordingClipboard final : public ClipboardSink
{
public:
    void putText(const QString &crlfText) override { texts.append(crlfText); }
    QStringList texts;
};

// A main window as the program builds it, with the clipboard recorded.
struct WindowFixture
{
    WindowFixture()
    {
        auto recorder = std::make_unique<RecordingClipboard>();
        clipboard = recorder.get();
        window = std::make_unique<MainWindow>(cursorPoint, std::move(recorder));
    }

    template<typename T = QWidget>
    T *find(const QString &formName) const
    {
        return window->findChild<T *>(formName);
    }

    OutputEditor *editor() const { return window->editor(); }

    CursorPoint cursorPoint;
    RecordingClipboard *clipboard = nullptr;
    std::unique_ptr<MainWindow> window;
};

} // namespace tessavel::testing
