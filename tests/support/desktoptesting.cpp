#include "desktoptesting.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace tessavel::testing {

namespace {

QStringList webSchemes()
{
    return {QStringLiteral("http"), QStringLiteral("https")};
}

} // namespace

UrlRecorder::UrlRecorder()
{
    for (const QString &scheme : webSchemes())
        QDesktopServices::setUrlHandler(scheme, this, "record");
}

UrlRecorder::~UrlRecorder()
{
    for (const QString &scheme : webSchemes())
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::record(const QUrl &url)
{
    urls.append(url.toString());
}

bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool closeModalWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::activeModalWidget() == nullptr;
}

} // namespace tessavel::testing
