#pragma once

#include <QString>

namespace tessavel {

// Where "复制" puts the text. The system clipboard in the program; a
// recorder in tests.
class ClipboardSink
{
public:
    virtual ~ClipboardSink() = default;
    // Takes the whole text, line breaks already CR LF. Fire and forget:
    // a clipboard that cannot be taken is simply left alone.
    virtual void putText(const QString &crlfText) = 0;
};

class SystemClipboard final : public ClipboardSink
{
public:
    void putText(const QString &crlfText) override;
};

} // namespace tessavel
