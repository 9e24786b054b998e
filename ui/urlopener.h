#pragma once

class QUrl;

namespace tessavel {

// Where web addresses go: the desktop's default browser in the program, a
// recorder in tests.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // Fire and forget: whether a browser came up is never known here.
    virtual void open(const QUrl &url) = 0;
};

// Hands the address to the desktop (xdg-open, the portal, or the shell).
class SystemUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &url) override;
};

} // namespace tessavel
