// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/date_time.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace tempovane {

// What the main window shows: unset (no target), or the time left in
// days, hours, minutes and seconds, negative once the target has passed.
struct CountdownReading {
    bool isSet = false;
    std::int32_t Days = 0;
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;
    bool operator==(const CountdownReading&) const = default;
};

// A target of exactly 0.0 means no target is set. The reading is taken from
// the difference of the two day numbers as they stand.
CountdownReading ComputeReading(TDateTime target, TDateTime now);

// The reading from the real time between the instant `now` and the instant
// at which the clocks of now's time zone show `target`: the target's
// wall-clock time is placed with the offset in force at it (where the clocks
// show it twice, the first pass; where they skip it, moved forward by the
// gap), so the count goes on second by second across a change of the
// clocks. Where both offsets agree (always in UTC) it is the reading above.
CountdownReading ComputeReading(TDateTime target, const QDateTime& now);

// The reading from the real time between `now` and an instant.
CountdownReading ComputeReading(const QDateTime& instant, const QDateTime& now);

// Whether a set reading shows zero or a time after its target.
bool HasReachedZero(const CountdownReading& reading);

// "123 Days 4:5:6"; only for a set reading.
QString FormatTaskbarTitle(const CountdownReading& reading);

// The texts of the days, hours, minutes and seconds fields.
std::array<QString, 4> DisplayTexts(const CountdownReading& reading);

} // namespace tempovane
