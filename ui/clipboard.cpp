/*
 * Builds the clipboard payload for "复制": Unicode text always, plus GB18030 bytes under their own
 * MIME type when the encoder is available, then hands it to Qt's system clipboard.
 */
#include "clipboard.h"

#include "mimetypes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tessavel {

Gb18030Encoder clipboardEncoder()
{
#ifdef Q_OS_WIN
    return Gb18030Encoder(nullptr);
#else
    return Gb18030Encoder();
#endif
}

SystemClipboard::SystemClipboard(Gb18030Encoder encoder)
    : m_encoder(encoder)
{
}

QMimeData *SystemClipboard::mimeDataFor(const QString &crlfText) const
{
    auto *data = new QMimeData;
    data->setText(crlfText);
    // An unavailable encoder leaves only the Unicode flavour.
    if (m_encoder.isAvailable())
        data->setData(QString(mime::kPlainTextGb18030), m_encoder.encode(crlfText));
    return data;
}

void SystemClipboard::putText(const QString &crlfText)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // No clipboard: the text is dropped, as ClipboardSink allows.
    if (!clipboard)
        return;
    clipboard->setMimeData(mimeDataFor(crlfText), QClipboard::Clipboard); // takes ownership
}

} // namespace tessavel
