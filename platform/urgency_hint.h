// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tempovane {

// Sets or clears the urgency hint of a top-level window, by which taskbars
// and window managers mark a window that wants the user's attention. On
// X11 it is the UrgencyHint flag of the window's WM_HINTS, which stays until
// it is cleared; a window manager that follows the extended hints is asked
// for its demands-attention state as well.
void setUrgencyHint(QWidget& window, bool urgent);

} // namespace tempovane
