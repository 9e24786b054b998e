#pragma once

#include <QStringView>

class QString;
class QUrl;

namespace tessavel::windows {

// One web address as the program keeps it: a host name with the "www."
// prefix, then a path or nothing. No scheme; openWebLink adds one.
struct WebLink
{
    QStringView host;
    QStringView path;
};

// The address without a scheme, as stored.
QString webAddress(const WebLink &link);

// What the desktop's opener is given: "http://" and the address.
QUrl webUrl(const WebLink &link);

// Hands the address to the desktop, which opens it in the default browser.
// Fire and forget: whether a browser came up is never known here.
void openWebLink(const WebLink &link);

} // namespace tessavel::windows
