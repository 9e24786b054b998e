#pragma once

#include <QColor>
#include <QPoint>

#include <functional>
#include <optional>

namespace tessavel {

// What became of a pick that the user makes on the desktop's own terms.
struct ColourPick
{
    enum class Outcome {
        Picked,         // colour holds the pixel the user chose
        Cancelled,      // the user backed out; nothing changes
        NoPortal,       // the desktop offers no picking service at all
        NoColourPicker, // its service cannot pick colours
        Failed,         // the service gave up or answered nonsense
    };
    Outcome outcome;
    QColor colour = {};
};

// What the colour picker reads from the desktop. Either read may fail, and
// then gives nothing; the picker decides what a failure shows.
class ScreenReader
{
public:
    using PickDone = std::function<void(const ColourPick &)>;

    virtual ~ScreenReader() = default;

    // Whether cursor and pixels can be read here at all. A Wayland
    // compositor shows no client the desktop, and Xwayland hands back black
    // for every grab: a live readout there would show colours nobody read.
    virtual bool screenReadable() = 0;
    // The mouse cursor, in screen coordinates.
    virtual std::optional<QPoint> cursorPosition() = 0;
    // The colour of one screen pixel, the point in screen coordinates.
    virtual std::optional<QColor> pixelAt(QPoint screenPoint) = 0;
    // Lets the user click one point of the screen through the desktop.
    // Returns at once; done is called exactly once, later, from the event
    // loop, however long the user takes.
    virtual void pickColour(PickDone done) = 0;
};

} // namespace tessavel
