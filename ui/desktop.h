#pragma once

namespace tessavel {

class ClipboardSink;
class ScreenReader;
class UrlOpener;

// The outside world as the program meets it: the clipboard "复制" fills,
// the opener that web addresses go to, and the screen the colour picker
// reads. main() hands the real ones to the main window; tests hand their
// own. They outlive every window.
struct Desktop
{
    ClipboardSink &clipboard;
    UrlOpener &urls;
    ScreenReader &screen;
};

} // namespace tessavel
