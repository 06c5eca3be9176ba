// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

namespace tempovane {

class SettingsStore;

// What a countdown does when it reaches zero, besides its notice and the
// window's mark.
struct ZeroChoice {
    bool sound = true;    // the sound theme's alarm-clock-elapsed
    QString command = {}; // empty: none; run without a shell
    bool repeat = false;  // a duration starts again at once
    bool operator==(const ZeroChoice&) const = default;
};

// What the command line says of it: each part given (--no-sound,
// --command, --repeat) or left as it is.
struct ZeroOptions {
    std::optional<bool> sound = std::nullopt;
    std::optional<QString> command = std::nullopt;
    std::optional<bool> repeat = std::nullopt;
    bool operator==(const ZeroOptions&) const = default;
};

// The choice with the parts the options give.
ZeroChoice withOptions(ZeroChoice choice, const ZeroOptions& options);

// The values of the choice in a section of a countdown's key: "sound" (1:
// play it, 0: none), "command" (the command line, as the user wrote it) and
// "repeat" (1: a duration starts again at zero, 0: it stays at zero). An
// absent value is the default: the sound, no command, no repeat.
//
// A "sound" or "repeat" that is neither 0 nor 1 is read as its default, and
// the message that names it and what it holds comes with the choice.
struct StoredZeroChoice {
    ZeroChoice choice;
    std::optional<QString> damage;
};
StoredZeroChoice readZeroChoice(SettingsStore& store, const QString& section);
void writeZeroChoice(SettingsStore& store, const QString& section, const ZeroChoice& choice);
// Only the parts the options give, leaving the others as they are stored.
void writeZeroOptions(SettingsStore& store, const QString& section, const ZeroOptions& options);

} // namespace tempovane
