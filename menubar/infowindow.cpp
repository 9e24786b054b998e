#include "infowindow.h"

#include "escapecloses.h"
#include "windowplacement.h"

#include <QEvent>
#include <QLabel>

namespace tessavel::menubar {

namespace {

// A window of its own rather than a dialog: no owner, so it has its own
// entry in the taskbar, where X11 would hide a dialog tied to the program.
// CustomizeWindowHint keeps the title bar to exactly these buttons.
constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                        | Qt::MSWindowsFixedSizeDialogHint;

QMargins marginsBetween(const QRect &outer, const QRect &inner)
{
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

} // namespace

InfoWindow::InfoWindow(QStringView caption, QSize outerSize, std::span<const ControlDecl> controls)
    : QDialog(nullptr, kFrameFlags)
    , m_controls(buildControls(this, controls))
    , m_outerSize(outerSize)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption.toString());
    setAccessibleName(caption.toString());
    setSizeGripEnabled(false);
    // Until a window manager tells the frame's size, the frame counts as none.
    setFixedSize(outerSize);
    addEscapeCloses(this);
}

void InfoWindow::openModal()
{
    // Not QDialog::open(): that makes the window modal to its parent only,
    // and these windows have none. The whole program waits instead.
    setWindowModality(Qt::ApplicationModal);
    settleOuterSize();
    show();
    activateWindow();
}

bool InfoWindow::event(QEvent *event)
{
    // A window manager reports the frame late, after the window is shown;
    // each report may change the room left for the client area.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        settleOuterSize();
    return QDialog::event(event);
}

void InfoWindow::settleOuterSize()
{
    const QMargins margins = marginsBetween(frameGeometry(), geometry());
    if (m_placed && margins == m_frameMargins)
        return;
    m_placed = true;
    m_frameMargins = margins;
    setFixedSize(m_outerSize.shrunkBy(margins));
    centreOnScreen(this, m_outerSize);
}

void wrapTopAligned(QLabel *label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void setComposedText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace tessavel::menubar
