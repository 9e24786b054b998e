#pragma once

// Stand-ins for the desktop around the program, shared by the GUI tests.

#include <QObject>
#include <QStringList>

class QUrl;
class QWidget;

namespace tessavel::testing {

// Records every address handed to QDesktopServices::openUrl instead of
// starting a browser; the handlers go again with the recorder.
class UrlRecorder final : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QStringList urls;

public slots:
    void record(const QUrl &url);
};

// Shows window and makes it the active one, as a click on it would; under
// the tests' X server no window manager does that.
bool showActive(QWidget *window);

// Closes whatever modal window is open and waits until it is gone.
bool closeModalWindow();

} // namespace tessavel::testing
