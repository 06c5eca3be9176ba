// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <chrono>
#include <optional>
#include <variant>

namespace tempovane {

// The farthest a countdown reaches, either side of now: the days field
// shows five digits and a sign.
inline constexpr std::chrono::days FarthestCount{99999};

// WHEN as the user wrote it: an ISO 8601 date ("2027-06-01"), or a date and
// a time of day with minutes and optional seconds, joined by "T" or a space
// ("2027-06-01 18:30", "2027-06-01T18:30:45"), optionally followed by "Z" or
// an offset from UTC ("+02:00", "+0200", "-05"). A date alone is its
// midnight. Surrounding blanks are ignored; nothing else is taken.
struct WhenText {
    QDate date;
    QTime time;
    std::optional<int> offsetSeconds;  // east of UTC; nothing: local time
    bool operator==(const WhenText&) const = default;
};
std::optional<WhenText> parseWhenText(const QString& text);

// The instant WHEN names, in UTC: with an offset, exactly that; in local
// time, the date and time placed by the rules of zone (a time that the
// clocks skip moves forward by the length of the skip, and a time they show
// twice is its first showing).
QDateTime instantOfWhen(const WhenText& when, const QTimeZone& zone);

// DURATION: whole days, hours, minutes and seconds, each written at most
// once, in that order, with its unit ("90s", "25m", "1h30m", "2d",
// "1d12h"), or hours, minutes and seconds as h:mm:ss ("0:25:00", "1:5:0").
// Longer than zero and shorter than FarthestCount. A number may have any
// count of digits, leading zeros included.
enum class DurationFault { Unreadable, NotLongerThanZero, TooLong };
std::variant<std::chrono::seconds, DurationFault> readDuration(const QString& text);
// The duration readDuration() takes, if it takes one.
std::optional<std::chrono::seconds> parseDuration(const QString& text);

// A profile's name becomes a key name in the settings file: 1 to 64
// printable characters, no backslash.
bool isValidProfileName(const QString& name);

} // namespace tempovane
