// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/stored_countdown.h"
#include "core/zero_choice.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace tempovane {

// What the command line chose for this window: the instant it counts down
// to (--until, --for), the profile that keeps its settings apart, and what
// it says of what happens at zero (--no-sound, --command, --repeat).
struct CountdownChoice {
    std::optional<QDateTime> target;  // in UTC; nothing: the fixed instant
    QString profile;                  // empty: the main key
    // --for: the target is this long after the start.
    std::optional<std::chrono::seconds> duration = std::nullopt;
    ZeroOptions atZero = {};
};

// What the command line gives the window to count: an instant, a duration
// running from the start, or nothing.
std::optional<StoredCountdown> chosenCountdown(const CountdownChoice& choice);

// The key that holds a profile's settings: its "data" section and its
// placement values. Without a profile, the program's main key.
QString settingsKeyPath(const QString& profile);

} // namespace tempovane
