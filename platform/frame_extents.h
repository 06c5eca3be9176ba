// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace tempovane {

// The frame the window manager is going to put around a top-level window it
// has not framed yet, asked of it in advance. Nothing when no window manager
// on an X11 display answers such a request.
std::optional<QMargins> askFrameExtents(QWidget& window);

// Whether the window is on an X11 display whose window manager (i3, say)
// frames windows without telling the frames' extents or answering a request
// for them. False off X11.
bool framesGoUntold(QWidget& window);

// The same for a window about to be shown that is to be placed by its
// frame's corner: the answer is taken off the window again, because a
// toolkit that finds a frame on a window it shows takes its position for the
// client area's. The window manager publishes the extents anew as it frames it.
std::optional<QMargins> foreseeFrameExtents(QWidget& window);

// The outer frame of a top-level window as the window manager drew it, in the
// screen's own pixels (not scaled to the toolkit's device-independent ones):
// the window itself when nothing framed it. Nothing off X11 or before the
// window exists on the display.
std::optional<QRect> drawnFrame(const QWidget& window);
// The same for any top-level window on the program's display, by its id.
std::optional<QRect> drawnFrameOf(quintptr windowId);

} // namespace tempovane
