#pragma once

#include "formbuilder.h"

#include <QDialog>
#include <QMargins>
#include <QSize>

#include <span>

class QLabel;

namespace tessavel::menubar {

// What the About and Contact windows share: a fixed border with a title bar,
// system menu and close button only, an outer size that includes the frame,
// a place in the middle of the screen, Esc to close, and modality over the
// whole program. Each one lives from its opening to its closing.
class InfoWindow : public QDialog
{
    Q_OBJECT

public:
    // Shows the window modal to the whole program and returns at once; the
    // window deletes itself when it closes.
    void openModal();

protected:
    InfoWindow(QStringView caption, QSize outerSize, std::span<const ControlDecl> controls);

    bool event(QEvent *event) override;

    const BuiltControls &controls() const { return m_controls; }

private:
    void settleOuterSize();

    BuiltControls m_controls;
    QSize m_outerSize;
    QMargins m_frameMargins;
    bool m_placed = false;
};

// Builds a new window of that kind and shows it modal to the whole program.
template<typename Window>
Window *openInfoWindow()
{
    auto *window = new Window;
    window->openModal();
    return window;
}

// Word wrap and top alignment, for the labels that hold running text.
void wrapTopAligned(QLabel *label);

// A label text composed at run time, where a layout table can hold none.
void setComposedText(QLabel *label, const QString &text);

} // namespace tessavel::menubar
