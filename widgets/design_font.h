// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

class QFont;

namespace tempovane {

// The windows are designed in "MS Sans Serif", which Linux desktops do not
// have. Asking for it by name is kept (the font list offers that name, and it
// is what gets stored); this makes the stand-in face one of similar width,
// so captions and buttons fit as designed, before the desktop's own choice.
// It also becomes the application's default font, so that every widget
// shares the one stand-in face instead of loading the desktop's default
// face beside it.
void useTheDesignFont();

// Whether a font draws in the face that stands in for the design font (asked
// for by that name or by its own), which the window's geometry was designed for.
bool isTheDesignFont(const QFont& font);

} // namespace tempovane
