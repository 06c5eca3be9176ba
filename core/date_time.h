#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tempovane {

// Days since 30 December 1899 00:00 local time; the fraction is the time of day.
using TDateTime = double;

// Local midnight at the start of 1 January 2000.
inline constexpr TDateTime FixedTarget = 36526.0;

TDateTime toDateTime(const QDate& date, const QTime& time);
TDateTime toDateTime(const QDateTime& local);

// The calendar day of a day number (its whole part).
QDate dateOf(TDateTime value);

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
};
// The time of day of a day number, to the nearest millisecond.
TimeOfDay timeOf(TDateTime value);

} // namespace tempovane
