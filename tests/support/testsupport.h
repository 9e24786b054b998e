#pragma once

// Shared by the GUI tests: a main window whose desktop is made of
// recorders, and lookups by form name and by page caption.

#include "clipboard.h"
#include "cursorpoint.h"
#include "desktop.h"
#include "mainwindow.h"
#include "outputeditor.h"
#include "screenreader.h"
#include "startup.h"
#include "tabcontrol.h"
#include "urlopener.h"

#include <QList>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

namespace tessavel::testing {

class RecordingClipboard final : public ClipboardSink
{
public:
    void putText(const QString &crlfText) override { texts.append(crlfText); }
    QStringList texts;
};

// Records every address instead of starting a browser.
class RecordingUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &url) override { urls.append(url.toString()); }
    QStringList urls;
};

// A desktop whose cursor and pixel the test sets; it records where the
// picker asked for a pixel. Both reads fail until the test sets them. A
// pick waits until the test answers it through pendingPick.
class FakeScreenReader final : public ScreenReader
{
public:
    bool screenReadable() override { return readable; }
    std::optional<QPoint> cursorPosition() override { return cursor; }
    std::optional<QColor> pixelAt(QPoint screenPoint) override
    {
        pixelReads.append(screenPoint);
        return pixel;
    }
    void pickColour(PickDone done) override { pendingPick = std::move(done); }

    bool readable = true;
    std::optional<QPoint> cursor;
    std::optional<QColor> pixel;
    QList<QPoint> pixelReads;
    PickDone pendingPick;
};

// A main window as the program builds it, with clipboard and browser
// recorded and the screen faked, unless the test brings a screen of its
// own (the real one, for the tests against an X server).
struct WindowFixture
{
    explicit WindowFixture(std::unique_ptr<ScreenReader> screenReader = std::make_unique<FakeScreenReader>())
        : screen(std::move(screenReader))
    {
        setUpApplication();
        window = std::make_unique<MainWindow>(Desktop{clipboard, urls, *screen}, cursorPoint);
    }

    template<typename T = QWidget>
    T *find(const QString &formName) const
    {
        return window->findChild<T *>(formName);
    }

    OutputEditor *editor() const { return window->editor(); }

    // The page whose tab reads caption.
    QWidget *page(QStringView caption) const
    {
        TabControl *tabs = window->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabBar()->tabText(i) == caption)
                return tabs->page(i);
        }
        return nullptr;
    }

    // Selects the page whose tab reads caption; a page gets its controls
    // when it is first selected.
    void selectPage(QStringView caption) const
    {
        TabControl *tabs = window->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabBar()->tabText(i) == caption)
                tabs->setCurrentIndex(i);
        }
    }

    // Shows every page once, in tab order, and turns back to the first, so
    // that every control of the window exists.
    void openEveryPage() const
    {
        TabControl *tabs = window->tabs();
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        tabs->setCurrentIndex(0);
    }

    // The page whose tab reads caption, selected, with its controls.
    QWidget *openPage(QStringView caption) const
    {
        selectPage(caption);
        return page(caption);
    }

    CursorPoint cursorPoint;
    RecordingClipboard clipboard;
    RecordingUrlOpener urls;
    std::unique_ptr<ScreenReader> screen;
    std::unique_ptr<MainWindow> window;
};

} // namespace tessavel::testing
