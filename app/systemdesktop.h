#pragma once

#include "clipboard.h"
#include "desktop.h"
#include "systemscreenreader.h"
#include "urlopener.h"

namespace tessavel {

// The real desktop: the system clipboard, the default browser and the
// screen as the windowing system shows it.
struct SystemDesktop
{
    SystemClipboard clipboard;
    SystemUrlOpener urls;
    tools::SystemScreenReader screen;

    Desktop seams() { return {clipboard, urls, screen}; }
};

} // namespace tessavel
