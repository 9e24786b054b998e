#pragma once

#include <QObject>

namespace tessavel {

// The keyboard rule that every window of the program shares: a window's
// own shortcuts (its QActions) come first, whatever control has the focus.
//
// Text boxes claim keys through ShortcutOverride: Ctrl+A (select all) in
// both kinds of box, and under X11 key bindings Ctrl+E (line end) and
// Ctrl+U (delete line) in a single-line box. Left alone, the box would win
// and the menu command would never run. This filter turns such overrides
// down for keys that one of the window's enabled actions holds; keys that
// no action holds (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z) stay the boxes' own.
class ShortcutPriority final : public QObject
{
    Q_OBJECT

public:
    // Installs one filter on the application; idempotent.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace tessavel
