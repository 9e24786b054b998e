#include "weblinks.h"

#include "textjoin.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace tessavel::windows {

QString webAddress(const WebLink &link)
{
    return joinText({link.host, link.path});
}

QUrl webUrl(const WebLink &link)
{
    // The stored form relies on a shell that takes a bare "www." host for a
    // web address; desktop openers want the scheme spelled out.
    return QUrl(joinText({u"http://", link.host, link.path}), QUrl::StrictMode);
}

void openWebLink(const WebLink &link)
{
    // The only door to the desktop: tests put a recorder behind it with
    // QDesktopServices::setUrlHandler. The result is ignored on purpose.
    QDesktopServices::openUrl(webUrl(link));
}

} // namespace tessavel::windows
