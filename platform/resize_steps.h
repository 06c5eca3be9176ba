// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tempovane {

// With the toolkit's scaling on (QT_SCALE_FACTOR, or a screen of 144 or 192
// dots per inch), a window's size hints carry resize steps of the scaling's
// size, counted from a base size that is the scaled "none", -1, so -2. A
// window manager that follows them (Fluxbox) makes the window 65534 pixels
// wide. Counting the steps from the window's own size keeps that size one of
// those the steps reach; call it again whenever the program sizes the window.
void countResizeStepsFromOwnSize(QWidget& window);

} // namespace tempovane
