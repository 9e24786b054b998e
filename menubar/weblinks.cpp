#include "weblinks.h"

#include "textjoin.h"

#include <QString>
#include <QUrl>

namespace tessavel::menubar {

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

} // namespace tessavel::menubar
