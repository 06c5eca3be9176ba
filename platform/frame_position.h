// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tempovane {

// Window frames are saved and restored in the screen's own pixels, as the
// window manager draws them: with the toolkit's scaling (QT_SCALE_FACTOR, a
// high Xft.dpi) its device-independent coordinates cannot name every pixel.

// The work areas of all screens, in the screen's pixels.
QList<QRect> deviceWorkAreas();
// Where a window's outer frame has its top-left corner, in the screen's
// pixels; before the window is shown, where it is going to have it.
QPoint deviceFramePosition(const QWidget& window);
// A window's client size in the screen's pixels.
QSize deviceSize(const QWidget& window);
// The window's screen, in its own pixels.
QRect deviceScreenGeometry(const QWidget& window);
// A point in the screen's pixels in the toolkit's coordinates, to the nearest
// point these can name.
QPoint toolkitPosition(const QWidget& window, QPoint devicePosition);
// Puts a top-level window that is not shown yet so that its outer frame's
// top-left corner lands on that pixel, whatever frame the window manager
// draws around it (north-west gravity), and its size hints say so.
void moveFrameTo(QWidget& window, QPoint devicePosition);

} // namespace tempovane
