// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace tempovane {

// Where a window's outer frame may stand so that the user can still take
// hold of its title bar (the top strip of the frame, titleBarHeight high):
// the frame's own top-left when the whole height of the bar and a grip of it
// lie in one of the work areas; otherwise the nearest position that puts the
// frame inside the work area closest to it (its top-left corner when the frame
// is larger than that area). With no work areas the frame stays where it is.
QPoint reachableFramePosition(const QRect& frame, int titleBarHeight, const QList<QRect>& workAreas);

} // namespace tempovane
