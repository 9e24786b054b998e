#pragma once

#include "textencoding.h"

#include <QString>

class QMimeData;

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

// The encoder of the 8-bit flavour on this system. Windows has none: it
// makes the 8-bit text (CF_TEXT) from the Unicode text itself, in the
// user's code page, which on a Chinese system is GBK.
Gb18030Encoder clipboardEncoder();

// Unicode text, which every program pastes, and the same text as GB18030
// bytes for programs that paste 8-bit text. Without a GB18030 codec there
// are no such bytes, and only the Unicode text is offered: an empty 8-bit
// flavour would paste as nothing.
class SystemClipboard final : public ClipboardSink
{
public:
    explicit SystemClipboard(Gb18030Encoder encoder = clipboardEncoder());

    void putText(const QString &crlfText) override;

    // The flavours putText hands over; the caller owns the result.
    QMimeData *mimeDataFor(const QString &crlfText) const;

private:
    Gb18030Encoder m_encoder;
};

} // namespace tessavel
