// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tempovane {

// Where the frame of a new window of `size` goes beside the frame `from`
// that it was made from: inside one of the work areas and overlapping none
// of the frames taken. Right of it first, then left, below and above, then
// the corners between, then as far again, a gap apart. Where no place is
// free, down and to the right of `from` by a title bar's step, on a corner
// no frame taken has.
QPoint placeBeside(const QRect& from, const QSize& size, const QList<QRect>& taken, const QList<QRect>& workAreas,
                   int gap);

} // namespace tempovane
