#pragma once

#include "core/date_time.h"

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

// A target of exactly 0.0 means no target is set.
CountdownReading ComputeReading(TDateTime target, TDateTime now);

// "123 Days 4:5:6"; only for a set reading.
QString FormatTaskbarTitle(const CountdownReading& reading);

// The texts of the days, hours, minutes and seconds fields.
std::array<QString, 4> DisplayTexts(const CountdownReading& reading);

} // namespace tempovane
