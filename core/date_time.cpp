// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/date_time.h"

#include <cmath>

namespace tempovane {
namespace {
// Converts between Qt dates and times and day numbers counted from dayZero. Below zero the
// fraction is subtracted from the day, so its size stays the time of day; timeOf relies on that,
// and daysOnTheLine undoes it for differences.
constexpr double MSecsPerDay = 86400000.0;
const QDate& dayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}
} // namespace

TDateTime toDateTime(const QDate& date, const QTime& time)
{
    return withTimeOfDay(double(dayZero().daysTo(date)), time.msecsSinceStartOfDay() / MSecsPerDay);
}

TDateTime withTimeOfDay(TDateTime day, double fraction)
{
    return day < 0 ? day - fraction : day + fraction;
}

TDateTime toDateTime(const QDateTime& local)
{
    return toDateTime(local.date(), local.time());
}

QDate dateOf(TDateTime value)
{
    // Truncates towards zero, not down: -1.75 belongs to day -1.
    return dayZero().addDays(qint64(std::trunc(value)));
}

TimeOfDay timeOf(TDateTime value)
{
    double fraction = std::fabs(value - std::trunc(value));
    // A fraction within half a millisecond of the next day reads as 23:59:59.999.
    qint64 ms = std::min(qint64(std::llround(fraction * MSecsPerDay)), qint64(MSecsPerDay) - 1);
    TimeOfDay t;
    t.hour = int(ms / 3600000);
    t.minute = int(ms / 60000 % 60);
    t.second = int(ms / 1000 % 60);
    t.msec = int(ms % 1000);
    return t;
}

double daysOnTheLine(TDateTime value)
{
    if (value >= 0)
        return value;
    const double day = std::trunc(value);
    // Turns the fraction round to run forward: for -1.75, day is -1 and day - value is 0.75, which
    // gives -0.25.
    return day + (day - value);
}

} // namespace tempovane
