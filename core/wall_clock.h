// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <functional>

namespace tempovane {

// The offset from UTC, in seconds, that a time zone's clocks have at an
// instant given in seconds since the epoch.
using OffsetAt = std::function<int(qint64 utcSecs)>;

// The offset by which the clocks show the wall-clock time `localSecs`
// (seconds since the epoch as if the wall clock were UTC), so that the
// instant is localSecs minus it. A time the clocks show once takes the
// offset then in force; a time they show twice (the clocks went back) takes
// the first pass; a time they skip (the clocks went forward) takes the
// offset from before the gap, which moves it forward by the gap's length.
int offsetPlacingWallClock(qint64 localSecs, const OffsetAt& offsetAt);

// The offset by which the clocks of `zone` show `date` and `time`, as above.
int offsetPlacingWallClock(const QDate& date, const QTime& time, const QTimeZone& zone);

// The instant, in UTC, at which the clocks of `zone` show `date` and `time`,
// placed as above.
QDateTime instantOfWallClock(const QDate& date, const QTime& time, const QTimeZone& zone);

// The zone whose clocks `when` reads: its own zone, UTC or fixed offset, or
// for a local time the zone that TZ or the system names.
QTimeZone zoneOf(const QDateTime& when);

// The instant `msecsSinceEpoch` as the local clocks show it, carrying the
// zone so that an hour the clocks show twice keeps its own pass.
QDateTime localClockAt(qint64 msecsSinceEpoch);

} // namespace tempovane
