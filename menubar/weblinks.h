#pragma once

#include <QStringView>

class QString;
class QUrl;

namespace tessavel::menubar {

// One web address as the program keeps it: a host name with the "www."
// prefix, then a path or nothing. No scheme; webUrl adds one.
struct WebLink
{
    QStringView host;
    QStringView path;
};

// The address without a scheme, as stored.
QString webAddress(const WebLink &link);

// What the desktop's opener is given: "http://" and the address.
QUrl webUrl(const WebLink &link);

} // namespace tessavel::menubar
