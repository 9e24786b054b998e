#pragma once

// Page 8 of a window that reads the real desktop (SystemScreenReader), as
// the Wayland and Xwayland tests look at it: shown where the desktop puts
// it, the picker's label, swatch and pick button found by form name.

#include "testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace tessavel::testing {

struct PickerPage
{
    bool exposed = false;
    QLabel *label = nullptr;
    QWidget *swatch = nullptr;
    QAbstractButton *pick = nullptr;
};

inline PickerPage showPickerPage(WindowFixture &fixture)
{
    PickerPage page;
    fixture.window->showCentred();
    page.exposed = QTest::qWaitForWindowExposed(fixture.window.get());
    if (!page.exposed)
        return page;
    fixture.openPage(u"小工具");
    page.label = fixture.find<QLabel>(QStringLiteral("标签24"));
    page.swatch = fixture.find(QStringLiteral("图片框2"));
    page.pick = fixture.find<QAbstractButton>(QStringLiteral("按钮7"));
    return page;
}

} // namespace tessavel::testing
