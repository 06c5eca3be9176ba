// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/countdown.h"

#include "core/wall_clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tempovane {
namespace {

std::int32_t toInt32(double value)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(value, lo, hi));
}

constexpr double SecsPerDay = 86400.0;

// Days, hours, minutes and seconds of `diff` days.
CountdownReading readingOf(double diff)
{
    std::int32_t days = toInt32(std::trunc(diff));
    const double f = diff - days;
    // volatile keeps every product a double, as the arithmetic is defined.
    volatile double x = f * 24;
    x = x * 60;
    x = x * 60;
    std::int32_t secs = toInt32(std::nearbyint(x)); // the default rounding mode: ties to even;

    // Rounding can carry the seconds to a whole day; that day belongs to Days,
    // so the hours never read 24.
    if (secs == 86400 || secs == -86400) {
        days += secs / 86400;
        secs = 0;
    }

    CountdownReading r;
    r.isSet = true;
    r.Days = days;
    r.Hours = secs / 3600;
    const std::int32_t q = secs / 60;
    r.Minutes = q - r.Hours * 60;
    r.Seconds = secs - r.Minutes * 60 - r.Hours * 3600;
    return r;
}

} // namespace

CountdownReading ComputeReading(TDateTime target, TDateTime now)
{
    if (target == 0.0)
        return {};
    return readingOf(daysOnTheLine(target) - daysOnTheLine(now));
}

CountdownReading ComputeReading(TDateTime target, const QDateTime& now)
{
    if (target == 0.0)
        return {};
    // Now is an instant and keeps its own offset, which in an hour the clocks
    // show twice tells the two passes apart; only the target's wall-clock time
    // is placed through the zone's rules.
    const QTimeZone zone = zoneOf(now);
    const QDateTime nowUtc = now.toUTC();
    const int nowOffset = zone.offsetFromUtc(nowUtc);
    const QDateTime nowWall = nowUtc.addSecs(nowOffset);
    const TimeOfDay t = timeOf(target);
    const int targetOffset = offsetPlacingWallClock(dateOf(target), QTime(t.hour, t.minute, t.second, t.msec), zone);
    // An equal offset adds exactly nothing, so the result is the wall-clock one.
    const double shift = (nowOffset - targetOffset) / SecsPerDay;
    return readingOf(daysOnTheLine(target) - daysOnTheLine(toDateTime(nowWall.date(), nowWall.time())) + shift);
}

CountdownReading ComputeReading(const QDateTime& instant, const QDateTime& now)
{
    return readingOf(now.msecsTo(instant) / (SecsPerDay * 1000));
}

bool HasReachedZero(const CountdownReading& r)
{
    return r.isSet && r.Days <= 0 && r.Hours <= 0 && r.Minutes <= 0 && r.Seconds <= 0;
}

QString FormatTaskbarTitle(const CountdownReading& r)
{
    //: The text of the taskbar entry, such as "123 Days 4:5:6": %1 days, then %2 hours, %3 minutes and %4 seconds, never filled with zeros
    return QCoreApplication::translate("Countdown", "%1 Days %2:%3:%4")
        .arg(QString::number(r.Days), QString::number(r.Hours), QString::number(r.Minutes), QString::number(r.Seconds));
}

std::array<QString, 4> DisplayTexts(const CountdownReading& r)
{
    if (!r.isSet)
        return {
            //: While no target is set, the four fields read "Press", "?", "to", "Set", one word each, left to right: a sentence pointing at the "?" button. The second field keeps the "?"; the last field is the narrowest
            QCoreApplication::translate("Countdown", "Press"),
            QStringLiteral("?"),
            //: Third of the four words "Press", "?", "to", "Set"
            QCoreApplication::translate("Countdown", "to"),
            //: Last of the four words "Press", "?", "to", "Set", in the narrowest field
            QCoreApplication::translate("Countdown", "Set"),
        };
    return {QString::number(r.Days), QString::number(r.Hours), QString::number(r.Minutes), QString::number(r.Seconds)};
}

} // namespace tempovane
