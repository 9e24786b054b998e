#include "mainwindow.h"

#include "draganywhere.h"
#include "fonts.h"
#include "formbuilder.h"
#include "keyboard.h"
#include "mainwindowlayout.h"
#include "maker.h"
#include "menus.h"
#include "outputeditor.h"
#include "pagecontext.h"
#include "tabcontrol.h"
#include "tabtooltip.h"
#include "textjoin.h"
#include "windowplacement.h"

#include "catalogue_pages.h"
#include "collection_page.h"
#include "reference_pages.h"
#include "tools_page.h"
#include "windows_menus.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>

namespace tessavel {

namespace {

constexpr MenuCommand kFileCommands[] = {
    {u"刷新", u"F5", u"refresh"},
    {u"退出", u"Ctrl+Q", u"quit"},
};
constexpr MenuTitle kFileMenu[] = {
    {u"  文件  ", kFileCommands},
};

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/tessavel/icon-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/tessavel/icon-24.png"), QSize(24, 24));
    return icon;
}

} // namespace

MainWindow::MainWindow(CursorPoint &cursorPoint, std::unique_ptr<ClipboardSink> clipboard, QWidget *parent)
    : QMainWindow(parent)
    , m_cursorPoint(cursorPoint)
    , m_clipboard(std::move(clipboard))
{
    setObjectName(QStringLiteral("MainWindow"));
    fonts::applyDefaultGuiFont();
    setWindowTitle(joinText({layout::kCaptionPrefix, maker::kHost, layout::kCaptionSuffix}));
    setWindowIcon(programIcon());
    // Resizable, minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildFrame();
    buildStatusBar();
    buildFileMenu();
    buildPages();
    windows::installMenus(this);

    ShortcutPriority::install();
    addEscapeCloses(this);
    DragAnywhere::enable(this);
    new TabTooltip(m_tabs);

    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setProperty("tessavelDragSurface", true);
    setCentralWidget(client);

    m_tabs = new TabControl(client);
    m_tabs->setGeometry(layout::kTabControlGeometry);

    m_editor = new OutputEditor(client);
    m_editor->setGeometry(layout::kEditorGeometry);

    buildControls(client, layout::kFrameControls, m_editor);
    setPicture(client, u"图片框6", u":/tessavel/maker-logo.png", QStringLiteral("%1标志").arg(maker::kName));

    auto *copy = client->findChild<QPushButton *>(QStringLiteral("按钮1"));
    auto *clear = client->findChild<QPushButton *>(QStringLiteral("按钮2"));
    connect(copy, &QPushButton::clicked, this, &MainWindow::copyAll);
    connect(clear, &QPushButton::clicked, this, &MainWindow::clearAll);

    // Tab order follows the eye: pages, editor, the two buttons.
    setTabOrder(m_tabs->tabBar(), m_editor);
    setTabOrder(m_editor, copy);
    setTabOrder(copy, clear);
}

void MainWindow::buildPages()
{
    for (const layout::PageDecl &page : layout::kPages)
        m_tabs->addPage(page.caption.toString(), page.tooltip.toString());
    auto context = [this](int index) { return PageContext{m_tabs->page(index), m_editor, this}; };
    catalogue::buildGlobalTagsPage(context(0));
    catalogue::buildListTagsPage(context(1));
    catalogue::buildContentTagsPage(context(2));
    collection::buildCollectionPage(context(3));
    catalogue::buildFunctionTagsPage(context(4));
    reference::buildParameterListPage(context(5));
    reference::buildGetTagExamplesPage(context(6));
    tools::buildToolsPage(context(7), m_cursorPoint);
    reference::buildTutorialPage(context(8));
    m_tabs->setCurrentIndex(0);
}

void MainWindow::buildStatusBar()
{
    // A child of the client area rather than QMainWindow's status bar, so
    // that it stands at the form's place and nothing of it moves on resize.
    auto *bar = new QStatusBar(centralWidget());
    bar->setObjectName(QStringLiteral("状态条1"));
    bar->setSizeGripEnabled(false);
    bar->setGeometry(layout::kStatusBarGeometry);
    const QString texts[] = {
        layout::kStatusPane1.toString(),
        layout::kStatusPane2.toString(),
        joinText({maker::kCompany, u"：", maker::kHost}),
    };
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        auto *pane = new QLabel(texts[i], bar);
        pane->setObjectName(QStringLiteral("状态条1.%1").arg(i + 1));
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pane->setTextFormat(Qt::PlainText);
        pane->setToolTip(texts[i].toHtmlEscaped());
        pane->setAccessibleName(texts[i]);
        pane->setGeometry(left, 0, layout::kStatusPaneWidths[i], layout::kStatusBarGeometry.height());
        left += layout::kStatusPaneWidths[i];
    }
}

void MainWindow::buildFileMenu()
{
    menuBar()->setObjectName(QStringLiteral("超级菜单1"));
    appendMenus(menuBar(), this, kFileMenu);
    connect(menuAction(this, u"refresh"), &QAction::triggered, this, &MainWindow::refresh);
    // The window goes after the handler has returned, as a posted close.
    connect(menuAction(this, u"quit"), &QAction::triggered, this, &QWidget::close, Qt::QueuedConnection);
}

void MainWindow::copyAll()
{
    m_clipboard->putText(m_editor->crlfText());
}

void MainWindow::clearAll()
{
    m_editor->clearAll();
}

void MainWindow::refresh()
{
    update();
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->isVisible())
            child->update();
    }
}

void MainWindow::showCentred()
{
    centreOnScreen(this, frameGeometry().size());
    show();
    // The frame's size is known only once the window manager has it.
    centreOnScreen(this, frameGeometry().size());
}

} // namespace tessavel
