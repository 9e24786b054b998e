// The same-pixels floor: a window that shows exactly the texts and the
// picture of the program's first frame, in the same fonts, sizes and
// places, made of stock widgets with no logic behind them. No program that
// shows that frame can start for less; it is the yardstick for start-up.

#include "firstframe.h"
#include "fonts.h"
#include "formdecl.h"
#include "globaltags.h"
#include "mainwindowlayout.h"
#include "maker.h"
#include "pagetable.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>

#include <span>

using namespace tessavel;

namespace {

// Stock widgets at the declared places: frames, labels and buttons.
QHash<QStringView, QWidget *> placeControls(QWidget *root, std::span<const ControlDecl> controls)
{
    QHash<QStringView, QWidget *> byName;
    for (const ControlDecl &decl : controls) {
        QWidget *parent = decl.parent.isEmpty() ? root : byName.value(decl.parent, root);
        const QString text = decl.text.toString();
        QWidget *widget = nullptr;
        switch (decl.kind) {
        case ControlKind::GroupFrame:
        case ControlKind::CaptionedGroupFrame:
            widget = new QGroupBox(text, parent);
            break;
        case ControlKind::Label:
        case ControlKind::PictureBox:
            widget = new QLabel(text, parent);
            break;
        case ControlKind::TagButton:
        case ControlKind::PushButton:
            widget = new QPushButton(text, parent);
            break;
        case ControlKind::LineEdit:
            widget = new QWidget(parent);
            break;
        }
        widget->setGeometry(decl.geometry);
        byName.insert(decl.name, widget);
    }
    return byName;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(fonts::songPixels(12));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessavel V2.0 Final Power by www.ombrecht.net - Ombrecht"));
    for (const char16_t *title : {u"  文件  ", u"PHPCMS资源", u"技术交流社区", u"检查", u"帮助"})
        window.menuBar()->addMenu(QString::fromUtf16(title));

    auto *client = new QWidget(&window);
    window.setCentralWidget(client);

    auto *tabs = new QTabBar(client);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    for (const PageDecl &page : pageTable())
        tabs->addTab(page.caption.toString());
    tabs->setGeometry(0, 0, layout::kTabControlGeometry.width(), tabs->sizeHint().height());
    auto *firstPage = new QWidget(client);
    firstPage->setGeometry(layout::kTabControlGeometry);
    placeControls(firstPage, catalogue::globalTagsControls());
    tabs->raise();

    (new QPlainTextEdit(client))->setGeometry(layout::kEditorGeometry);
    const auto frame = placeControls(client, layout::kFrameControls);
    static_cast<QLabel *>(frame.value(u"图片框6"))->setPixmap(QPixmap(maker::kLogoResource.toString()));

    auto *bar = new QStatusBar(client);
    bar->setGeometry(layout::kStatusBarGeometry);
    int left = 0;
    const QString panes[] = {layout::kStatusPane1.toString(), layout::kStatusPane2.toString(),
                             QStringLiteral("Ombrecht工作室：www.ombrecht.net")};
    for (int i = 0; i < 3; ++i) {
        auto *pane = new QLabel(panes[i], bar);
        pane->setGeometry(left, 0, layout::kStatusPaneWidths[i], layout::kStatusBarGeometry.height());
        left += layout::kStatusPaneWidths[i];
    }

    window.resize(752, 457 + window.menuBar()->sizeHint().height());
    reportFirstFrameAndQuit(&window);
    window.show();
    return QApplication::exec();
}
