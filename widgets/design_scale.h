// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tempovane {

// The windows are designed in the pixels of a 96 dpi screen. With the
// toolkit's own high-dpi scaling on, a widget works in those pixels on every
// screen; with it off, a screen of another logical dpi gets them in
// proportion: this many pixels for each designed one.
double designScale(const QWidget& widget);

// A designed length in the pixels of the widget's screen.
int scaledToScreen(const QWidget& widget, int designed);

// Scales a window made from a form, and every control that the form places on
// it or in its group boxes, from designed pixels to the screen's. Fonts
// given in points follow the screen by themselves.
void scaleDesignedGeometry(QWidget& form);

} // namespace tempovane
