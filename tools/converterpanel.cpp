/*
 * Takes template files or folders by drop or file dialog, reads the target encoding from the combo
 * box, and hands the paths to a single conversion window. It creates that window on first use and
 * reuses it afterwards. localPaths keeps only local-file URLs, so a drag that carries only remote
 * URLs is refused at drag-enter and ignored on drop. While the window is busy, a new request only
 * brings the window to the front and is then dropped.
 */
#include "converterpanel.h"

#include "conversionwindow.h"
#include "targetchoice.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessavel::tools {

namespace {

using Qt::StringLiterals::operator""_s;

// Only local-file URLs count, so a null payload or one with only remote URLs gives an empty list.
QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

ConverterPanel::ConverterPanel(UrlOpener &urls, QWidget *parent)
    : QWidget(parent)
    , m_urls(urls)
{
    setObjectName(u"模板编码转换面板"_s);
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *dropHere = new QLabel(u"把模板文件或文件夹拖到这里\n先检测并预览，确认后才转换，可撤销"_s);
    dropHere->setAlignment(Qt::AlignCenter);
    dropHere->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    layout->addWidget(dropHere, 1);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(u"转换为"_s));
    m_target = converter::makeTargetChoice();
    row->addWidget(m_target);
    row->addStretch(1);
    auto *folder = new QPushButton(u"选择文件夹…"_s);
    auto *files = new QPushButton(u"选择文件…"_s);
    row->addWidget(folder);
    row->addWidget(files);
    layout->addLayout(row);
    connect(folder, &QPushButton::clicked, this, &ConverterPanel::chooseFolder);
    connect(files, &QPushButton::clicked, this, &ConverterPanel::chooseFiles);
}

Encoding ConverterPanel::target() const
{
    // Relies on each item of the choice holding its Encoding as an int in its data.
    return static_cast<Encoding>(m_target->currentData().toInt());
}

void ConverterPanel::convert(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // The window is created as a child of the top-level window. If it is deleted, the QPointer
    // turns null and a new one is built on the next call.
    if (!m_window)
        m_window = new converter::ConversionWindow(m_urls, window());
    // A conversion already running is not interrupted: the new paths are dropped and the window is
    // brought forward.
    if (m_window->isBusy()) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_window->showPlanFor(paths, target());
}

void ConverterPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ConverterPanel::dropEvent(QDropEvent *event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    convert(paths);
}

void ConverterPanel::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, u"选择模板文件夹"_s);
    if (!folder.isEmpty())
        convert({folder});
}

void ConverterPanel::chooseFiles()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, u"选择模板文件"_s, {},
                                                            u"模板文件 (*.html *.htm *.php *.js *.css *.txt *.xml *.tpl);;所有文件 (*)"_s);
    // A cancelled dialog gives an empty list, which convert ignores.
    convert(files);
}

} // namespace tessavel::tools
