// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/system_colors.h"

#include <optional>

namespace tempovane {

namespace {

struct PaletteSource {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Desktop system colour indexes onto the nearest palette role. Indexes the
// palette has no counterpart for (the desktop, caption bars) borrow the
// shade that looks closest in the classic scheme.
std::optional<PaletteSource> paletteSourceOf(int index)
{
    using P = QPalette;
    switch (index) {
    case 0: return PaletteSource{P::Active, P::Midlight};        // scroll bar track
    case 1: return PaletteSource{P::Active, P::Dark};            // desktop
    case 2: return PaletteSource{P::Active, P::Highlight};       // active caption
    case 3: return PaletteSource{P::Active, P::Mid};             // inactive caption
    case 4: return PaletteSource{P::Active, P::Window};          // menu
    case 5: return PaletteSource{P::Active, P::Base};            // window
    case 6: return PaletteSource{P::Active, P::Shadow};          // window frame
    case 7: return PaletteSource{P::Active, P::WindowText};      // menu text
    case 8: return PaletteSource{P::Active, P::WindowText};      // window text
    case 9: return PaletteSource{P::Active, P::HighlightedText}; // caption text
    case 10: return PaletteSource{P::Active, P::Window};         // active border
    case 11: return PaletteSource{P::Active, P::Window};         // inactive border
    case 12: return PaletteSource{P::Active, P::Dark};           // MDI workspace
    case 13: return PaletteSource{P::Active, P::Highlight};
    case 14: return PaletteSource{P::Active, P::HighlightedText};
    case 15: return PaletteSource{P::Active, P::Window};         // button face, the dialog background
    case 16: return PaletteSource{P::Active, P::Dark};           // button shadow
    case 17: return PaletteSource{P::Disabled, P::WindowText};   // grey text
    case 18: return PaletteSource{P::Active, P::ButtonText};
    case 19: return PaletteSource{P::Active, P::Midlight};       // inactive caption text
    case 20: return PaletteSource{P::Active, P::Light};          // button highlight
    case 21: return PaletteSource{P::Active, P::Shadow};         // 3D dark shadow
    case 22: return PaletteSource{P::Active, P::Midlight};       // 3D light
    case 23: return PaletteSource{P::Active, P::ToolTipText};
    case 24: return PaletteSource{P::Active, P::ToolTipBase};
    case 26: return PaletteSource{P::Active, P::Link};           // hot-tracked item
    case 27: return PaletteSource{P::Active, P::Highlight};      // gradient of the active caption
    case 28: return PaletteSource{P::Active, P::Mid};            // gradient of the inactive caption
    case 29: return PaletteSource{P::Active, P::Highlight};      // flat menu highlight
    case 30: return PaletteSource{P::Active, P::Window};         // flat menu bar
    default: return std::nullopt;
    }
}

} // namespace

QColor toQColor(TColor color, const QPalette& palette)
{
    if (color == clNone)
        return QColor(Qt::transparent);
    if (isSystemColor(color)) {
        // An index the desktop does not know reads as black there too.
        const auto source = paletteSourceOf(systemColorIndex(color));
        return source ? palette.color(source->group, source->role) : QColor(Qt::black);
    }
    const auto bgr = std::uint32_t(color);
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

} // namespace tempovane
