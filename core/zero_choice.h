#pragma once

#include <QString>

namespace tempovane {

// What a countdown does when it reaches zero, besides its notice and the
// window's mark.
struct ZeroChoice {
    bool sound = true;    // the sound theme's alarm-clock-elapsed
    QString command;      // empty: none; run without a shell
    bool repeat = false;  // a duration starts again at once
    bool operator==(const ZeroChoice&) const = default;
};

} // namespace tempovane
