// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/wall_clock.h"

namespace tempovane {
namespace {

// Far enough from any wall-clock time that its own change of the clocks lies
// between, and near enough that no other does.
constexpr qint64 ProbeSecs = 86400;

} // namespace

// An offset fits when the instant it gives has that same offset. Trying the earlier one first
// picks the first pass of a repeated time. If clocks go from +3600 to +7200 at 01:00 UTC, 02:30
// fits neither: 01:30 UTC has +7200 and 00:30 UTC has +3600. The earlier offset then gives 01:30
// UTC, shown as 03:30.
int offsetPlacingWallClock(qint64 localSecs, const OffsetAt& offsetAt)
{
    const int before = offsetAt(localSecs - ProbeSecs);
    if (offsetAt(localSecs - before) == before)
        return before;
    const int after = offsetAt(localSecs + ProbeSecs);
    if (offsetAt(localSecs - after) == after)
        return after;
    return before;
}

int offsetPlacingWallClock(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    const qint64 localSecs = QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
    return offsetPlacingWallClock(localSecs, [&zone](qint64 utcSecs) {
        return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSecs, QTimeZone::utc()));
    });
}

QDateTime instantOfWallClock(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    // The offset is subtracted: 18:30 at +7200 is 16:30 UTC. Milliseconds in the time are kept,
    // since only whole seconds are added.
    return QDateTime(date, time, QTimeZone::utc()).addSecs(-offsetPlacingWallClock(date, time, zone));
}

QTimeZone zoneOf(const QDateTime& when)
{
    switch (when.timeSpec()) {
    case Qt::TimeZone:
        return when.timeZone();
    case Qt::UTC:
        return QTimeZone::utc();
    case Qt::OffsetFromUTC:
        return QTimeZone(when.offsetFromUtc());
    case Qt::LocalTime:
        break;
    }
    return QTimeZone::systemTimeZone();
}

QDateTime localClockAt(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, QTimeZone::systemTimeZone());
}

} // namespace tempovane
