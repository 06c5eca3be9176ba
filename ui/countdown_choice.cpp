// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdown_choice.h"

namespace tempovane {

// Turns the command line's choices into a settings key path and an optional countdown, reading no
// clock.
QString settingsKeyPath(const QString& profile)
{
    const QString main = QStringLiteral("Software\\Brackenlume\\Tempovane");
    return profile.isEmpty() ? main : main + QStringLiteral("\\Profiles\\") + profile;
}

std::optional<StoredCountdown> chosenCountdown(const CountdownChoice& choice)
{
    if (!choice.target)
        return std::nullopt;
    if (!choice.duration)
        return StoredCountdown::until(*choice.target);
    // The end is the target already worked out, and the length is kept beside it, so both describe
    // the same run.
    StoredCountdown countdown;
    countdown.kind = StoredCountdown::Kind::Running;
    countdown.instant = choice.target->toUTC();
    countdown.length = *choice.duration;
    return countdown;
}

} // namespace tempovane
