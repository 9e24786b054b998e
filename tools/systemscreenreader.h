#pragma once

#include "portalcolourpick.h"
#include "screenreader.h"

#include <optional>

namespace tessavel::tools {

// The desktop as the windowing system shows it: Qt's cursor position and a
// one-pixel grab of the screen under it where the desktop allows that, and
// picks through the desktop portal everywhere.
class SystemScreenReader final : public tessavel::ScreenReader
{
public:
    bool screenReadable() override;
    std::optional<QPoint> cursorPosition() override;
    std::optional<QColor> pixelAt(QPoint screenPoint) override;
    void pickColour(PickDone done) override;

private:
    std::optional<bool> m_readable;
    PortalColourPick m_portal;
};

} // namespace tessavel::tools
