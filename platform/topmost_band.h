// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tempovane {

// Puts a top-level window into or out of the band of windows kept above all
// others. On X11 this asks the window manager through _NET_WM_STATE, so the
// window is neither re-created nor moved nor resized.
void setTopmost(QWidget& window, bool topmost);

} // namespace tempovane
