#pragma once

// Shared by the tests of the menus, links and the About and Contact
// windows: the desktop stand-ins and the controls that the tests put the
// focus on.

#include "desktoptesting.h"
#include "tabcontrol.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace tessavel::testing {

// A single-line box of the window: page 4's 编辑框1.
inline QLineEdit *singleLineBox(WindowFixture &fixture)
{
    return fixture.find<QLineEdit>(QStringLiteral("编辑框1"));
}

// The page that holds widget, or -1 for the controls below the tabs.
inline int pageOf(const WindowFixture &fixture, const QWidget *widget)
{
    TabControl *tabs = fixture.window->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->page(i)->isAncestorOf(widget))
            return i;
    }
    return -1;
}

} // namespace tessavel::testing
