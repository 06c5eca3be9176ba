// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/free_place.h"

#include <algorithm>
#include <cstdlib>

namespace tempovane {
namespace {

constexpr int FarthestRing = 12;
constexpr int CascadeStep = 32;

// The left (or top) edge of the cell `steps` away from the span [start,
// end] along one axis, for cells `length` long.
int edgeAt(int steps, int start, int end, int length, int gap)
{
    if (steps > 0)
        return end + 1 + gap + (steps - 1) * (length + gap);
    if (steps < 0)
        return start - gap - length + (steps + 1) * (length + gap);
    return start;
}

// The cells of one ring around the frame, in the order they are tried.
QList<QPoint> ring(int r)
{
    QList<QPoint> cells{{r, 0}, {-r, 0}, {0, r}, {0, -r}};
    QList<QPoint> others;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (std::max(std::abs(dx), std::abs(dy)) == r && !cells.contains(QPoint(dx, dy)))
                others << QPoint(dx, dy);
        }
    }
    // Nearer cells first; of equals, right before left and below before above.
    std::stable_sort(others.begin(), others.end(), [](QPoint a, QPoint b) {
        const int da = std::abs(a.x()) + std::abs(a.y());
        const int db = std::abs(b.x()) + std::abs(b.y());
        if (da != db)
            return da < db;
        if (a.x() != b.x())
            return a.x() > b.x();
        return a.y() > b.y();
    });
    return cells + others;
}

} // namespace

QPoint placeBeside(const QRect& from, const QSize& size, const QList<QRect>& taken, const QList<QRect>& workAreas,
                   int gap)
{
    const auto free = [&](const QRect& place) {
        const bool inside = std::any_of(workAreas.begin(), workAreas.end(),
                                        [&place](const QRect& area) { return area.contains(place); });
        return inside && std::none_of(taken.begin(), taken.end(),
                                      [&place](const QRect& frame) { return frame.intersects(place); });
    };
    for (int r = 1; r <= FarthestRing; ++r) {
        for (const QPoint cell : ring(r)) {
            const QRect place(QPoint(edgeAt(cell.x(), from.left(), from.right(), size.width(), gap),
                                     edgeAt(cell.y(), from.top(), from.bottom(), size.height(), gap)),
                              size);
            if (free(place))
                return place.topLeft();
        }
    }
    for (int step = 1;; ++step) {
        const QPoint corner = from.topLeft() + QPoint(step, step) * CascadeStep;
        if (std::none_of(taken.begin(), taken.end(), [corner](const QRect& frame) { return frame.topLeft() == corner; }))
            return corner;
    }
}

} // namespace tempovane
