// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace tempovane {

// 0x00BBGGRR for a plain colour, 0x80000000 plus the index for a system
// colour, 0x1FFFFFFF for no colour.
using TColor = std::int32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBtnFace = TColor(0x8000000F);
inline constexpr TColor clWindowText = TColor(0x80000008);

// Compares the top byte as unsigned, since system colours are negative as TColor. 0x8000000F
// passes and has index 15; clNone, with 0x1F on top, does not.
constexpr bool isSystemColor(TColor c) { return (std::uint32_t(c) & 0xFF000000u) == 0x80000000u; }
constexpr int systemColorIndex(TColor c) { return int(std::uint32_t(c) & 0xFFu); }

struct ColorIdentifier {
    const char* name;
    TColor value;
};

// The named colours: the sixteen plain colours (in the colour list's order),
// no colour, then the twenty-five system colours by index.
inline constexpr std::array<ColorIdentifier, 42> ColorIdentifiers{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clNone", clNone},
    {"clScrollBar", TColor(0x80000000)},
    {"clBackground", TColor(0x80000001)},
    {"clActiveCaption", TColor(0x80000002)},
    {"clInactiveCaption", TColor(0x80000003)},
    {"clMenu", TColor(0x80000004)},
    {"clWindow", TColor(0x80000005)},
    {"clWindowFrame", TColor(0x80000006)},
    {"clMenuText", TColor(0x80000007)},
    {"clWindowText", TColor(0x80000008)},
    {"clCaptionText", TColor(0x80000009)},
    {"clActiveBorder", TColor(0x8000000A)},
    {"clInactiveBorder", TColor(0x8000000B)},
    {"clAppWorkSpace", TColor(0x8000000C)},
    {"clHighlight", TColor(0x8000000D)},
    {"clHighlightText", TColor(0x8000000E)},
    {"clBtnFace", TColor(0x8000000F)},
    {"clBtnShadow", TColor(0x80000010)},
    {"clGrayText", TColor(0x80000011)},
    {"clBtnText", TColor(0x80000012)},
    {"clInactiveCaptionText", TColor(0x80000013)},
    {"clBtnHighlight", TColor(0x80000014)},
    {"cl3DDkShadow", TColor(0x80000015)},
    {"cl3DLight", TColor(0x80000016)},
    {"clInfoText", TColor(0x80000017)},
    {"clInfoBk", TColor(0x80000018)},
}};

// Must match the number of plain colours that open ColorIdentifiers; clNone follows at index 16.
inline constexpr int PlainColorCount = 16;

} // namespace tempovane
