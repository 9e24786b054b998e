#pragma once

#include "screenreader.h"

namespace tessavel::tools {

// The desktop as the windowing system shows it: Qt's cursor position and a
// one-pixel grab of the screen under it.
class SystemScreenReader final : public tessavel::ScreenReader
{
public:
    std::optional<QPoint> cursorPosition() override;
    std::optional<QColor> pixelAt(QPoint screenPoint) override;
};

} // namespace tessavel::tools
