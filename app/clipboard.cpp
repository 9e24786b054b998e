/*
 * Hands text to the system clipboard twice over, as ordinary Unicode text and as GB18030 bytes
 * under a separate MIME type, so a receiver can take either.
 */
#include "clipboard.h"

#include "mimetypes.h"
#include "textencoding.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tessavel {

void SystemClipboard::putText(const QString &crlfText)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto *data = new QMimeData;
    data->setText(crlfText);
    data->setData(QString(mime::kPlainTextGb18030), encodeGb18030(crlfText));
    clipboard->setMimeData(data, QClipboard::Clipboard); // takes ownership
}

} // namespace tessavel
