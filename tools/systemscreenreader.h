#pragma once

#include "screenreader.h"

#ifdef TESSAVEL_HAVE_PORTAL
#include "portalcolourpick.h"
#endif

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
#ifdef TESSAVEL_HAVE_PORTAL
    PortalColourPick m_portal;
#endif
};

} // namespace tessavel::tools
