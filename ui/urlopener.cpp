#include "urlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tessavel {

void SystemUrlOpener::open(const QUrl &url)
{
    // The result is ignored on purpose: a missing browser is the desktop's
    // to report.
    QDesktopServices::openUrl(url);
}

} // namespace tessavel
