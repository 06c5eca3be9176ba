// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/system_colors.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks how colour numbers become QColor values. Plain numbers are split into bytes, with red
// lowest, and the palette plays no part; numbers with the top bit set name a system colour and are
// looked up in the palette passed in. A made-up palette, in which each role and group differs,
// shows which entry was used. The colour for "none" and an unknown system index are tested apart.
TEST(SystemColors, PlainColoursAreBlueGreenRedBytes)
{
    const QPalette palette;
    struct Case {
        TColor color;
        QColor expected;
    };
    // 0x00123456 has three different bytes, so any mix-up of the channels shows: 0x56 is red, 0x34
    // green and 0x12 blue.
    const Case cases[] = {
        {0x0000FF, QColor(255, 0, 0)},     // clRed
        {0x800000, QColor(0, 0, 128)},     // clNavy
        {0x808000, QColor(0, 128, 128)},   // clTeal
        {0x00123456, QColor(0x56, 0x34, 0x12)},
        {0x000000, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(toQColor(c.color, palette), c.expected);
    }
}

TEST(SystemColors, NoColourIsTransparent)
{
    EXPECT_EQ(toQColor(clNone, QPalette()).alpha(), 0);
}

// Every role gets a colour of its own, so a wrong role cannot pass by chance.
QPalette distinctPalette()
{
    QPalette palette;
    // Steps of 10 keep the shade within a channel's 255 for up to 25 roles.
    int shade = 10;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole)
            continue;
        // The channel tells the group and the shade tells the role, so a colour taken from the
        // wrong group fails as well.
        palette.setColor(QPalette::Active, QPalette::ColorRole(role), QColor(shade, 0, 0));
        palette.setColor(QPalette::Inactive, QPalette::ColorRole(role), QColor(0, shade, 0));
        palette.setColor(QPalette::Disabled, QPalette::ColorRole(role), QColor(0, 0, shade));
        shade += 10;
    }
    return palette;
}

TEST(SystemColors, SystemColoursComeFromThePalette)
{
    const QPalette palette = distinctPalette();
    struct Case {
        TColor color;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    // The low byte is the index of the system colour. Grey text has no role of its own here: it is
    // the window text of the disabled group, the one case not taken from the active group.
    const Case cases[] = {
        {clBtnFace, QPalette::Active, QPalette::Window},
        {clWindowText, QPalette::Active, QPalette::WindowText},
        {TColor(0x80000005), QPalette::Active, QPalette::Base},             // clWindow
        {TColor(0x8000000D), QPalette::Active, QPalette::Highlight},        // clHighlight
        {TColor(0x8000000E), QPalette::Active, QPalette::HighlightedText},  // clHighlightText
        {TColor(0x80000011), QPalette::Disabled, QPalette::WindowText},     // clGrayText
        {TColor(0x80000012), QPalette::Active, QPalette::ButtonText},       // clBtnText
        {TColor(0x80000014), QPalette::Active, QPalette::Light},            // clBtnHighlight
        {TColor(0x80000010), QPalette::Active, QPalette::Dark},             // clBtnShadow
        {TColor(0x80000017), QPalette::Active, QPalette::ToolTipText},      // clInfoText
        {TColor(0x80000018), QPalette::Active, QPalette::ToolTipBase},      // clInfoBk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(toQColor(c.color, palette), palette.color(c.group, c.role));
    }
}

TEST(SystemColors, EveryTableSystemColourIsOpaque)
{
    const QPalette palette = distinctPalette();
    for (const ColorIdentifier& id : ColorIdentifiers) {
        // The table also holds plain colours, which do not depend on the palette.
        if (!isSystemColor(id.value))
            continue;
        SCOPED_TRACE(id.name);
        EXPECT_EQ(toQColor(id.value, palette).alpha(), 255);
    }
}

TEST(SystemColors, UnknownSystemIndexIsBlack)
{
    // The darkest shade in this palette is 10, so black can come only from the fallback for an
    // unknown index and not from a role.
    EXPECT_EQ(toQColor(TColor(0x800000FF), distinctPalette()), QColor(Qt::black));
}

} // namespace
