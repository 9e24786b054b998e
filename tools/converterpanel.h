#pragma once

#include "codec.h"

#include "conversionwindow.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;

namespace tessavel {
class UrlOpener;
}

namespace tessavel::tools {

// The converter's place on page 8: template files or folders are dropped
// on it or chosen with its buttons, the target picked, and the plan opens
// in its own window.
class ConverterPanel final : public QWidget
{
    Q_OBJECT

public:
    ConverterPanel(UrlOpener &urls, QWidget *parent);

    void convert(const QStringList &paths);
    Encoding target() const;
    converter::ConversionWindow *conversionWindow() const { return m_window; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void chooseFolder();
    void chooseFiles();

    UrlOpener &m_urls;
    QComboBox *m_target = nullptr;
    QPointer<converter::ConversionWindow> m_window;
};

} // namespace tessavel::tools
