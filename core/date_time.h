// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tempovane {

// Days since 30 December 1899 00:00 local time; the fraction is the time of
// day. Before that day the number is negative and the fraction's size is
// still the time of day: 1 March 1760 06:00 is -51072.25, so the numbers do
// not lie on one line there: -1.75 (29 December 18:00) comes after -1.25.
using TDateTime = double;

// Local midnight at the start of 1 January 2000.
inline constexpr TDateTime FixedTarget = 36526.0;

TDateTime toDateTime(const QDate& date, const QTime& time);
// The day number of a day number's day (a whole number) and a time of day
// as a fraction of a day.
TDateTime withTimeOfDay(TDateTime day, double fraction);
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

// Days since 30 December 1899 00:00 on one line, on which differences are
// lengths of time: -51072.25 (1 March 1760 06:00) is -51071.75.
double daysOnTheLine(TDateTime value);

} // namespace tempovane
