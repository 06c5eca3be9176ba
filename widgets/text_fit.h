// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace tempovane {

// The dialogs are laid out for the design font's stand-in. Where the desktop
// has none of its faces, another takes over (DejaVu Sans on Debian), which
// runs wider and taller: captions would run into their fields, link into
// link, a paragraph under the links and a notice past its box. This draws
// every text of the window in one smaller size of that face, the largest at
// which each text fits its place, keeping the designed geometry. In the
// stand-in, which the geometry was made for, every text fits as designed and
// nothing changes. A control the window places by its fonts is placed anew
// by `placeByFont` at each smaller size.
void fitTextsToTheirPlaces(QWidget& window, const std::function<void()>& placeByFont = {});

// Whether every text of the window fits its place in the window's fonts:
// each caption, paragraph and button text within its control, no two
// controls of one group on each other, and every line of a notice inside its
// box without scrolling.
bool textsFitTheirPlaces(const QWidget& window);

// The width at which a push button shows its text whole: the text and the
// room the button leaves it on either side.
int widthToShowText(const QPushButton& button);

} // namespace tempovane
