// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace tempovane {

// Brings a window the user asked for again to the front and gives it the
// focus: shown, no longer minimised, raised and activated. On X11 the window
// manager is asked as a pager asks, since the request comes from the user's
// new start of the program and not from an idle window.
void bringForward(QWidget& window);

// The outer frames, in the screen's pixels, of the windows of this program
// (of every process) that the window manager lists; none without one.
QList<QRect> programFrames();

} // namespace tempovane
