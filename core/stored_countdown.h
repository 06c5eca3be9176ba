// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace tempovane {

class SettingsStore;

// What a countdown of the user's own counts, as its key keeps it: nothing
// of its own (the fixed instant), an instant, or a duration that is either
// running towards its end or paused with the time it has left. A running
// duration keeps its end rather than its time left, so that it goes on
// counting in real time while the program is closed.
struct StoredCountdown {
    enum class Kind { Fixed, Instant, Running, Paused };
    Kind kind = Kind::Fixed;
    // Instant: the instant counted to. Running: the duration's end. In UTC.
    QDateTime instant;
    // Running and Paused: the full length, which a restart counts again.
    std::chrono::seconds length{0};
    // Paused: the time left when it was paused.
    std::chrono::milliseconds remaining{0};

    bool isDuration() const { return kind == Kind::Running || kind == Kind::Paused; }
    bool operator==(const StoredCountdown& other) const;

    static StoredCountdown fixed() { return {}; }
    static StoredCountdown until(const QDateTime& instant);
    // A duration that starts running at now.
    static StoredCountdown running(std::chrono::seconds length, const QDateTime& now);
};

// The instant the count runs to at now: the instant, the running end, or
// for a paused duration now plus its time left; nothing for the fixed one.
std::optional<QDateTime> countedInstant(const StoredCountdown& countdown, const QDateTime& now);

// The operations on a duration; an instant or the fixed countdown comes back
// unchanged. Pausing a paused one or resuming a running one changes nothing.
StoredCountdown paused(const StoredCountdown& countdown, const QDateTime& now);
StoredCountdown resumed(const StoredCountdown& countdown, const QDateTime& now);
// Its full length again from now, running (a paused one starts running).
StoredCountdown restarted(const StoredCountdown& countdown, const QDateTime& now);
// More time left, running or paused; the full length stays.
StoredCountdown lengthened(const StoredCountdown& countdown, std::chrono::milliseconds more);

// An instant as the key keeps it: ISO 8601 with the offset of `zone` at
// it, and milliseconds only when it has some ("2027-06-01T18:30:00+02:00",
// "2027-01-03T20:10:00.250+01:00").
QString instantText(const QDateTime& instant, const QTimeZone& zone);
// The instant such a text names, in UTC; nothing for a text without an
// offset (or "Z"), or one that is no date and time.
std::optional<QDateTime> parseInstantText(const QString& text);

// The values of a countdown in a section of its key: "until" for an
// instant; "duration" (whole seconds) with "ends" (an instant) while it
// runs or "remaining" (milliseconds) while it is paused. A value not in use
// is written empty, and an absent or empty one is not in use.
//
// A damaged value (a text that does not read, a duration with neither or
// both of its states) throws AppError naming the value and what it holds.
StoredCountdown readStoredCountdown(SettingsStore& store, const QString& section);
void writeStoredCountdown(SettingsStore& store, const QString& section, const StoredCountdown& countdown,
                          const QTimeZone& zone);

} // namespace tempovane
