// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/accessibility/accessibility.h"
#include "widgets/font_height_field.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tempovane;

namespace {

// Which components take our view and which keep the platform's: ours where
// the platform's falls short, the platform's wherever it already reads right
// (a button that checks or opens a menu, a list that can be typed into, a
// window that is no main window).
TEST(AccessibilityTest, OurViewOnlyWhereThePlatformFallsShort)
{
    exposeComponentsToAccessibility();
    QMenu menu;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<QWidget>()> make;
        QAccessible::Role role;
        int children;
    };
    const Case cases[] = {
        {"push button", [] { return std::make_unique<QPushButton>(QStringLiteral("&OK")); }, QAccessible::Button, 0},
        {"checkable push button",
         [] {
             auto button = std::make_unique<QPushButton>();
             button->setCheckable(true);
             return button;
         },
         QAccessible::CheckBox, 0},
        {"push button with a menu",
         [&menu] {
             auto button = std::make_unique<QPushButton>();
             button->setMenu(&menu);
             return button;
         },
         QAccessible::ButtonMenu, 0},
        {"list", [] { return std::make_unique<QComboBox>(); }, QAccessible::ComboBox, 1},
        {"list that can be typed into",
         [] {
             auto list = std::make_unique<QComboBox>();
             list->setEditable(true);
             return list;
         },
         QAccessible::ComboBox, 2},
        {"group", [] { return std::make_unique<QGroupBox>(QStringLiteral("&Setup")); }, QAccessible::Grouping, 0},
        {"a field's subclass, seen as a field", [] { return std::make_unique<FontHeightField>(); },
         QAccessible::EditableText, 0},
        {"plain window", [] { return std::make_unique<QWidget>(); }, QAccessible::Window, 0},
        {"tool window", [] { return std::make_unique<QWidget>(nullptr, Qt::Tool); }, QAccessible::Client, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QWidget> widget = c.make();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget.get());
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->childCount(), c.children);
    }
}

} // namespace
