#include "mainwindow.h"

#include "aboutwindow.h"
#include "buildinfo.h"
#include "clipboard.h"
#include "colourpicker.h"
#include "contactwindow.h"
#include "draganywhere.h"
#include "escapecloses.h"
#include "formbuilder.h"
#include "mainwindowlayout.h"
#include "maker.h"
#include "menubar.h"
#include "outputeditor.h"
#include "pagetable.h"
#include "editorcheck.h"
#include "problemmarks.h"
#include "problemswindow.h"
#include "sitelinks.h"
#include "tabcontrol.h"
#include "tabtooltip.h"
#include "textjoin.h"
#include "urlopener.h"
#include "weblinks.h"
#include "windowplacement.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTextCursor>

#include <algorithm>

namespace tessavel {

namespace {

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/tessavel/icon-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/tessavel/icon-24.png"), QSize(24, 24));
    return icon;
}

} // namespace

MainWindow::MainWindow(const Desktop &desktop, CursorPoint &cursorPoint, QWidget *parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(joinText({layout::kCaptionStart, buildinfo::kShortVersion, layout::kCaptionMiddle, maker::kHost,
                             layout::kCaptionEnd}));
    setWindowIcon(programIcon());
    // Resizable, minimise and close, no maximise. CustomizeWindowHint makes
    // these exactly the buttons asked for, never Qt's defaults. Window
    // managers that honour the Motif hints show just these; openbox still
    // offers maximise on every resizable window, and the Wayland title bar
    // that Qt 6.4 draws itself shows all three buttons whatever is asked.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // 时钟1 runs from the window's start, whichever page is shown.
    m_picker = new tools::ColourPicker(cursorPoint, m_desktop.screen, this);

    buildFrame();
    buildStatusBar();
    menubar::installMenus(this, [this](Command command) { runCommand(command); });
    buildPages();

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
    DragAnywhere::markSurface(client);
    setCentralWidget(client);

    m_tabs = new TabControl(client);
    m_tabs->setGeometry(layout::kTabControlGeometry);

    m_editor = new OutputEditor(client);
    m_editor->setGeometry(layout::kEditorGeometry);

    const BuiltControls built = buildControls(client, layout::kFrameControls);
    setPicture(built[layout::kMakerLogo], maker::kLogoResource, joinText({maker::kName, u"标志"}));

    QPushButton *copy = built[layout::kCopyButton];
    QPushButton *clear = built[layout::kClearButton];
    connect(copy, &QPushButton::clicked, this, &MainWindow::copyAll);
    connect(clear, &QPushButton::clicked, this, &MainWindow::clearAll);

    // Tab order follows the eye: pages, editor, the two buttons.
    setTabOrder(m_tabs->tabBar(), m_editor);
    setTabOrder(m_editor, copy);
    setTabOrder(copy, clear);
}

void MainWindow::buildPages()
{
    // Each page is built when it is first shown; the first frame shows
    // only the first page.
    m_tabs->setPageFiller([this](int index, QWidget *page) {
        const FormTargets targets{m_editor, [this](Command command) { runCommand(command); }};
        pageTable()[std::size_t(index)].build(PageContext{page, targets}, PageParts{*m_picker, m_desktop.urls});
    });
    for (const PageDecl &page : pageTable())
        m_tabs->addPage(page.caption.toString(), page.tooltip.toString());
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

void MainWindow::runCommand(Command command)
{
    switch (command) {
    case Command::Refresh:
        refresh();
        break;
    case Command::Quit:
        // The window goes after the handler has returned, as a posted close.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    case Command::OpenTutorials:
        openLink(menubar::links::kTutorials);
        break;
    case Command::OpenTemplates:
        openLink(menubar::links::kTemplates);
        break;
    case Command::OfficialForum:
        // Enabled but with nothing behind it, so that Ctrl+L stays the
        // window's key and never reaches the focused control.
        break;
    case Command::OpenCommunity:
        openLink(menubar::links::kCommunity);
        break;
    case Command::OpenManual:
        openLink(menubar::links::kManual);
        break;
    case Command::OpenOfficialSite:
        openLink(menubar::links::kOfficialSite);
        break;
    case Command::OpenUpgrade:
        openLink(menubar::links::kUpgrade);
        break;
    case Command::OpenAbout:
        menubar::openInfoWindow<menubar::AboutWindow>();
        break;
    case Command::ReportBug:
        openLink(menubar::links::kBugReport);
        break;
    case Command::AskForHelp:
        menubar::openInfoWindow<menubar::ContactWindow>();
        break;
    case Command::CheckTemplate:
        checkTemplate();
        break;
    }
}

void MainWindow::setPhp(const QString &program, int timeoutMs)
{
    m_phpProgram = program;
    m_phpTimeoutMs = timeoutMs;
    if (m_check)
        m_check->setPhp(program, timeoutMs);
}

void MainWindow::checkTemplate()
{
    if (!m_check) {
        m_problemMarks = new checker::ProblemMarks(m_editor);
        // A window of its own, not modal, that goes with the main window.
        m_problems = new checker::ProblemsWindow(this);
        connect(m_problems, &checker::ProblemsWindow::problemChosen, this, &MainWindow::showProblem);
        placeBeside(m_problems);
        m_check = new checker::EditorCheck(m_editor, m_problems, m_problemMarks, this);
        m_check->setPhp(m_phpProgram, m_phpTimeoutMs);
    }
    m_check->run();
    m_problems->show();
    m_problems->raise();
}

void MainWindow::placeBeside(QWidget *window) const
{
    // Beside the main window where the screen has room, so that the editor
    // stays in sight while the list is used; else over its upper right,
    // on the pages rather than on the editor.
    const QScreen *screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect frame = frameGeometry();
    QPoint at(frame.right() + 8, frame.top());
    if (available.isValid() && at.x() + window->width() > available.right())
        at = QPoint(frame.right() - window->width(), frame.top());
    if (available.isValid()) {
        at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() - window->width())));
        at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() - window->height())));
    }
    window->move(at);
}

void MainWindow::showProblem(const checker::Problem &problem)
{
    // toPlainText's indexes are the document's positions: one per UTF-16
    // unit, one per line break.
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(int(problem.offset));
    cursor.setPosition(int(problem.offset + problem.length), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    activateWindow();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::openLink(const menubar::WebLink &link)
{
    m_desktop.urls.open(menubar::webUrl(link));
}

void MainWindow::copyAll()
{
    m_desktop.clipboard.putText(m_editor->crlfText());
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
    showCentredByFrame(this);
}

} // namespace tessavel
