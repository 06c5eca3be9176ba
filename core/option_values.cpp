/*
 * Checks and converts what a user types for a moment, a duration or a profile name. For a moment,
 * parseWhenText yields the date, time and optional offset without applying a zone, and
 * instantOfWhen then turns these into a UTC instant. Text that does not fit gives an empty
 * optional, or false for a name, and no reason.
 */
#include "core/option_values.h"

#include "core/wall_clock.h"

#include <QRegularExpression>

namespace tempovane {
namespace {

constexpr int MaxOffsetSeconds = 14 * 3600;  // the widest offset any zone uses
constexpr int MaxProfileNameLength = 64;

std::optional<int> offsetOf(const QString& hours, const QString& minutes, QChar sign)
{
    const int h = hours.toInt();
    const int m = minutes.isEmpty() ? 0 : minutes.toInt();
    if (m > 59)
        return std::nullopt;
    const int seconds = h * 3600 + m * 60;
    // The limit is inclusive and holds for both signs: "+14:00" gives 50400 and passes, "+14:01"
    // gives 50460 and does not.
    if (seconds > MaxOffsetSeconds)
        return std::nullopt;
    return sign == u'-' ? -seconds : seconds;
}

} // namespace

std::optional<WhenText> parseWhenText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2}))"
        R"((?:[T ](\d{2}):(\d{2})(?::(\d{2}))?(?:(Z)|([+-])(\d{2})(?::?(\d{2}))?)?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    WhenText when;
    when.date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Groups that took no part in the match capture an empty string, which toInt reads as 0. This
    // is how a date alone becomes midnight and "18:30" gets zero seconds.
    when.time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    // The pattern only counts digits, so month 13, 30 February or hour 24 get this far and are
    // refused here.
    if (!when.date.isValid() || !when.time.isValid())
        return std::nullopt;
    if (match.hasCaptured(7)) {
        when.offsetSeconds = 0;
    } else if (match.hasCaptured(8)) {
        when.offsetSeconds = offsetOf(match.captured(9), match.captured(10), match.captured(8).front());
        if (!when.offsetSeconds)
            return std::nullopt;
    }
    return when;
}

QDateTime instantOfWhen(const WhenText& when, const QTimeZone& zone)
{
    // This tests whether an offset is present, not its value: "Z" stores 0 and must not fall
    // through to the local zone.
    if (when.offsetSeconds)
        return QDateTime(when.date, when.time, QTimeZone(*when.offsetSeconds)).toUTC();
    return instantOfWallClock(when.date, when.time, zone).toUTC();
}

std::optional<std::chrono::seconds> parseDuration(const QString& text)
{
    // Nine digits to a number keep every sum far inside 64 bits.
    static const QRegularExpression units(QStringLiteral(
        R"(^(?=\d)(?:(\d{1,9})d)?(?:(\d{1,9})h)?(?:(\d{1,9})m)?(?:(\d{1,9})s)?$)"));
    // Minutes and seconds stop at 59 here, unlike in the unit form: "90m" is taken, "0:90:00" is
    // not.
    static const QRegularExpression clock(QStringLiteral(R"(^(\d{1,9}):([0-5]?\d):([0-5]?\d)$)"));
    const QString trimmed = text.trimmed();
    std::chrono::seconds total{0};
    // Units left out count as zero, so "1h30m" gives 3600 + 1800 = 5400 seconds. The lookahead in
    // the pattern refuses empty text, which the optional groups alone would match.
    if (const QRegularExpressionMatch match = units.match(trimmed); match.hasMatch()) {
        total = std::chrono::days(match.captured(1).toLongLong()) + std::chrono::hours(match.captured(2).toLongLong())
            + std::chrono::minutes(match.captured(3).toLongLong()) + std::chrono::seconds(match.captured(4).toLongLong());
    } else if (const QRegularExpressionMatch match = clock.match(trimmed); match.hasMatch()) {
        total = std::chrono::hours(match.captured(1).toLongLong()) + std::chrono::minutes(match.captured(2).toLongLong())
            + std::chrono::seconds(match.captured(3).toLongLong());
    } else {
        return std::nullopt;
    }
    // Both ends are excluded: "0s" and "99999d" are refused, "99998d23h" is taken.
    if (total <= std::chrono::seconds::zero() || total >= FarthestCount)
        return std::nullopt;
    return total;
}

bool isValidProfileName(const QString& name)
{
    // Counting in UCS-4 makes a character stored as a surrogate pair count once, and lets isPrint
    // judge it whole.
    const QList<uint> characters = name.toUcs4();
    if (characters.isEmpty() || characters.size() > MaxProfileNameLength)
        return false;
    for (const uint c : characters) {
        if (c == u'\\' || !QChar::isPrint(char32_t(c)))
            return false;
    }
    return true;
}

} // namespace tempovane
