// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/reachable_frame.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tempovane {
namespace {

// How much of the title bar's width is enough to drag the window by.
constexpr int GripWidth = 40;

// A bar narrower than the grip must be visible across its full width: one 30 wide needs all 30,
// one 500 wide needs 40.
bool titleBarReachable(const QRect& titleBar, const QRect& area)
{
    const QRect visible = titleBar.intersected(area);
    return !visible.isEmpty() && visible.height() == titleBar.height()
        && visible.width() >= std::min(GripWidth, titleBar.width());
}

// Squared gap between two rectangles; 0 when they touch or overlap.
std::int64_t gap(const QRect& a, const QRect& b)
{
    const std::int64_t dx = std::max<std::int64_t>({0, std::int64_t(b.left()) - a.right(), std::int64_t(a.left()) - b.right()});
    const std::int64_t dy = std::max<std::int64_t>({0, std::int64_t(b.top()) - a.bottom(), std::int64_t(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

std::int64_t overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t(common.width()) * common.height();
}

// The lower bound is applied last, so it wins when the length exceeds the area. In an area from 0
// to 1920, start 1800 with length 300 becomes 1620; with length 2000 the inner result is -80 and
// the start becomes 0.
int clampInto(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint reachableFramePosition(const QRect& frame, int titleBarHeight, const QList<QRect>& workAreas)
{
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), std::min(titleBarHeight, frame.height())));
    if (workAreas.isEmpty()
        || std::any_of(workAreas.begin(), workAreas.end(), [&](const QRect& area) { return titleBarReachable(titleBar, area); }))
        return frame.topLeft();

    // The area the frame overlaps most, or when it overlaps none, the nearest.
    const QRect* best = &workAreas.front();
    std::int64_t bestOverlap = -1;
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (const QRect& area : workAreas) {
        const std::int64_t o = overlap(frame, area);
        const std::int64_t g = gap(frame, area);
        // Starting from -1, the first area is always taken. Gaps count only while no area has
        // overlapped, and on a tie the earlier area stays.
        if (o > bestOverlap || (o == 0 && bestOverlap == 0 && g < bestGap)) {
            best = &area;
            bestOverlap = o;
            bestGap = g;
        }
    }
    return QPoint(clampInto(frame.left(), frame.width(), best->left(), best->width()),
                  clampInto(frame.top(), frame.height(), best->top(), best->height()));
}

} // namespace tempovane
