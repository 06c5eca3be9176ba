// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/stored_countdown.h"

#include "core/app_error.h"
#include "core/settings_store.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimeZone>

namespace tempovane {
namespace {

// Turns a countdown into four text values of a settings section and back, and moves a duration
// between running and paused. A running duration is held as the instant it ends, a paused one as
// the milliseconds left, so pausing and resuming convert one into the other against the caller's
// now. These operations hand back a new value without touching the store; the caller keeps it by
// passing it to writeStoredCountdown. Reading checks the texts and throws AppError on a damaged
// one.
const QString UntilName = QStringLiteral("until");
const QString DurationName = QStringLiteral("duration");
const QString EndsName = QStringLiteral("ends");
const QString RemainingName = QStringLiteral("remaining");

// Longer than any count the days field can show is no duration to keep.
constexpr std::chrono::seconds LongestLength = std::chrono::days(99999) - std::chrono::seconds(1);

// Builds the error and leaves the throw to the caller. One arg call fills in all three texts in a
// single pass, so a stored text such as '%3' is shown as it is.
AppError damaged(const QString& name, const QString& text, const QString& expected)
{
    return AppError(QCoreApplication::translate("StoredCountdown",
                                                "The countdown's value '%1' holds '%2', which is not %3; the "
                                                "countdown shows the fixed instant until it is set again")
                        .arg(name, text, expected));
}

// An empty text, a fraction such as '1.5' or a number too large for 64 bits gives nothing. Sign
// and range are left to the caller.
std::optional<qint64> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

// Compares only the fields that the kind uses, so a leftover value in another field cannot make
// two equal countdowns differ. A field that a kind starts to use must be added to its case.
bool StoredCountdown::operator==(const StoredCountdown& other) const
{
    if (kind != other.kind)
        return false;
    switch (kind) {
    case Kind::Fixed:
        return true;
    case Kind::Instant:
        return instant == other.instant;
    case Kind::Running:
        return instant == other.instant && length == other.length;
    case Kind::Paused:
        return remaining == other.remaining && length == other.length;
    }
    return false;
}

StoredCountdown StoredCountdown::until(const QDateTime& instant)
{
    StoredCountdown countdown;
    countdown.kind = Kind::Instant;
    countdown.instant = instant.toUTC();
    return countdown;
}

StoredCountdown StoredCountdown::running(std::chrono::seconds length, const QDateTime& now)
{
    StoredCountdown countdown;
    countdown.kind = Kind::Running;
    countdown.length = length;
    countdown.instant = now.toUTC().addSecs(length.count());
    return countdown;
}

std::optional<QDateTime> countedInstant(const StoredCountdown& countdown, const QDateTime& now)
{
    switch (countdown.kind) {
    case StoredCountdown::Kind::Fixed:
        return std::nullopt;
    case StoredCountdown::Kind::Instant:
    case StoredCountdown::Kind::Running:
        return countdown.instant;
    case StoredCountdown::Kind::Paused:
        // The result moves along with now, so its distance from now stays the time left during the
        // pause.
        return now.toUTC().addMSecs(countdown.remaining.count());
    }
    return std::nullopt;
}

StoredCountdown paused(const StoredCountdown& countdown, const QDateTime& now)
{
    if (countdown.kind != StoredCountdown::Kind::Running)
        return countdown;
    StoredCountdown result = countdown;
    result.kind = StoredCountdown::Kind::Paused;
    // Negative once the end has passed: pausing at 12:00:05 a duration that ended at 12:00:00
    // keeps -5000, and resuming it puts the end five seconds in the past again.
    result.remaining = std::chrono::milliseconds(now.msecsTo(countdown.instant));
    result.instant = QDateTime();
    return result;
}

StoredCountdown resumed(const StoredCountdown& countdown, const QDateTime& now)
{
    if (countdown.kind != StoredCountdown::Kind::Paused)
        return countdown;
    StoredCountdown result = countdown;
    result.kind = StoredCountdown::Kind::Running;
    // With 360000 ms left, resuming at 13:00:00 gives an end at 13:06:00, however long the pause
    // was.
    result.instant = now.toUTC().addMSecs(countdown.remaining.count());
    result.remaining = std::chrono::milliseconds(0);
    return result;
}

StoredCountdown restarted(const StoredCountdown& countdown, const QDateTime& now)
{
    if (!countdown.isDuration())
        return countdown;
    // Time added by lengthened is not counted again, since that moves the end or the time left but
    // not the length.
    return StoredCountdown::running(countdown.length, now);
}

StoredCountdown lengthened(const StoredCountdown& countdown, std::chrono::milliseconds more)
{
    StoredCountdown result = countdown;
    if (countdown.kind == StoredCountdown::Kind::Running)
        result.instant = countdown.instant.addMSecs(more.count());
    else if (countdown.kind == StoredCountdown::Kind::Paused)
        result.remaining = countdown.remaining + more;
    return result;
}

QString instantText(const QDateTime& instant, const QTimeZone& zone)
{
    const QDateTime shown = instant.toOffsetFromUtc(zone.offsetFromUtc(instant));
    return shown.toString(instant.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

std::optional<QDateTime> parseInstantText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Qt takes a text without an offset as local time, which would move the
    // instant with the machine's zone.
    static const QRegularExpression withOffset(QStringLiteral("(Z|[+-]\\d\\d(:?\\d\\d)?)$"));
    // The offset pattern alone would let a bare date through: '2027-06-01' ends in '-01', which
    // looks like an offset of one hour. Asking for the 'T' refuses it, and '2027-06-01T18:30'
    // fails the pattern because no sign comes before its last digits.
    if (!trimmed.contains(u'T') || !withOffset.match(trimmed).hasMatch())
        return std::nullopt;
    const QDateTime instant = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!instant.isValid())
        return std::nullopt;
    return instant.toUTC();
}

StoredCountdown readStoredCountdown(SettingsStore& store, const QString& section)
{
    const QString until = store.LoadText(section, UntilName, QString());
    const QString duration = store.LoadText(section, DurationName, QString());
    const QString ends = store.LoadText(section, EndsName, QString());
    const QString remaining = store.LoadText(section, RemainingName, QString());
    const QString instantExpected = QCoreApplication::translate(
        "StoredCountdown", "a date and time with its offset, such as 2027-06-01T18:30:00+02:00");

    // A duration takes precedence over 'until', which is then not looked at. Without a duration,
    // 'ends' and 'remaining' are ignored.
    if (!duration.isEmpty()) {
        const std::optional<qint64> seconds = wholeNumber(duration);
        if (!seconds || *seconds <= 0 || *seconds > LongestLength.count())
            throw damaged(DurationName, duration,
                          QCoreApplication::translate("StoredCountdown", "a number of seconds longer than zero"));
        StoredCountdown countdown;
        countdown.length = std::chrono::seconds(*seconds);
        if (!ends.isEmpty() && !remaining.isEmpty())
            throw damaged(RemainingName, remaining,
                          QCoreApplication::translate("StoredCountdown", "empty while 'ends' holds the running end"));
        if (!ends.isEmpty()) {
            const std::optional<QDateTime> end = parseInstantText(ends);
            if (!end)
                throw damaged(EndsName, ends, instantExpected);
            countdown.kind = StoredCountdown::Kind::Running;
            countdown.instant = *end;
            return countdown;
        }
        // When both states are empty this reads an empty text, which is no number, so a duration
        // without a state is reported as a damaged 'remaining'.
        const std::optional<qint64> left = wholeNumber(remaining);
        // The lower bound mirrors the upper one because a duration paused after its end has a
        // negative time left.
        if (!left || *left > LongestLength.count() * 1000 || *left < -LongestLength.count() * 1000)
            throw damaged(RemainingName, remaining,
                          QCoreApplication::translate("StoredCountdown",
                                                      "a number of milliseconds (the time left of a paused duration)"));
        countdown.kind = StoredCountdown::Kind::Paused;
        countdown.remaining = std::chrono::milliseconds(*left);
        return countdown;
    }
    if (!until.isEmpty()) {
        const std::optional<QDateTime> instant = parseInstantText(until);
        if (!instant)
            throw damaged(UntilName, until, instantExpected);
        return StoredCountdown::until(*instant);
    }
    return StoredCountdown::fixed();
}

void writeStoredCountdown(SettingsStore& store, const QString& section, const StoredCountdown& countdown,
                          const QTimeZone& zone)
{
    QString until, duration, ends, remaining;
    switch (countdown.kind) {
    case StoredCountdown::Kind::Fixed:
        break;
    case StoredCountdown::Kind::Instant:
        until = instantText(countdown.instant, zone);
        break;
    case StoredCountdown::Kind::Running:
        duration = QString::number(countdown.length.count());
        ends = instantText(countdown.instant, zone);
        break;
    case StoredCountdown::Kind::Paused:
        duration = QString::number(countdown.length.count());
        remaining = QString::number(countdown.remaining.count());
        break;
    }
    // All four are saved whatever the kind, as a text left from an earlier state would change what
    // is read: an old 'duration' would hide a new 'until', and an old 'ends' beside 'remaining'
    // counts as damage.
    store.SaveText(section, UntilName, until);
    store.SaveText(section, DurationName, duration);
    store.SaveText(section, EndsName, ends);
    store.SaveText(section, RemainingName, remaining);
}

} // namespace tempovane
