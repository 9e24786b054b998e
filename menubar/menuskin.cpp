#include "menuskin.h"

#include <QMenu>
#include <QMenuBar>

namespace tessavel::menubar {

namespace {

// A pale blue gutter down the left, white behind the captions, and a warm
// orange bar over the command under the pointer.
constexpr QStringView kMenuStyle = uR"(
QMenu {
    background-color: #fafcff;
    border: 1px solid #6b8fc2;
    padding: 1px;
}
QMenu::item {
    color: #000000;
    background-color: transparent;
    border: 1px solid transparent;
    border-left: 24px solid #d7e5f7;
    padding: 4px 24px 4px 8px;
}
QMenu::item:selected {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff4cc, stop:1 #ffd48a);
    border: 1px solid #e8912b;
    border-left: 24px solid #ffc56b;
}
QMenu::item:pressed {
    background-color: #ffb14a;
}
)";

} // namespace

void applyMenuSkin(QMenuBar *bar)
{
    const auto menus = bar->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    for (QMenu *menu : menus) {
        // Style sheets are parsed and matched when set; aboutToShow comes
        // before the menu measures its items, so the first showing already
        // has the skin's sizes.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
            if (menu->styleSheet().isEmpty())
                menu->setStyleSheet(kMenuStyle.toString());
        });
    }
}

} // namespace tessavel::menubar
