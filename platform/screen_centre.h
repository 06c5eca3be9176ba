// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tempovane {

// Moves a top-level window so that its outer frame is centred on its screen.
// Until the window manager has framed the window once, its frame is not
// known to the toolkit: it is asked of the window manager then, or, where
// that gives no answer, the frame of the window that owns it stands in, so
// that the first opening lands where every later one does.
void centreOnScreen(QWidget& window);

} // namespace tempovane
