// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/option_values.h"

#include "core/wall_clock.h"

#include <QList>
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
    // The limit itself is allowed: "+14:00" gives 50400 seconds and passes, "+14:01" gives 50460
    // and fails.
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
    // Groups that took no part in the match give empty text, which toInt() turns into 0. A date
    // alone thus becomes midnight, and "18:30" gets zero seconds.
    when.time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    // The pattern only counts digits, so a date such as 2027-02-30 or a time such as 24:00 is
    // refused here.
    if (!when.date.isValid() || !when.time.isValid())
        return std::nullopt;
    // Group 7 is the "Z" and group 8 the sign of an offset. With neither, offsetSeconds stays
    // empty, which instantOfWhen reads as local time.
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
    // This asks whether an offset is present, not whether it differs from zero: "Z" stores 0 and
    // must not fall through to the local zone.
    if (when.offsetSeconds)
        return QDateTime(when.date, when.time, QTimeZone(*when.offsetSeconds)).toUTC();
    return instantOfWallClock(when.date, when.time, zone).toUTC();
}

std::variant<std::chrono::seconds, DurationFault> readDuration(const QString& text)
{
    // Each unit is optional, so without the lookahead for a digit this pattern would match empty
    // text.
    static const QRegularExpression units(
        QStringLiteral(R"(^(?=\d)(?:(\d+)d)?(?:(\d+)h)?(?:(\d+)m)?(?:(\d+)s)?$)"));
    static const QRegularExpression clock(QStringLiteral(R"(^(\d+):([0-5]?\d):([0-5]?\d)$)"));
    using std::chrono::seconds;
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = units.match(trimmed);
    // The order of the units follows the capture groups: the entry at index 0 belongs to group 1.
    // A change to either pattern needs the same change in its list.
    QList<seconds> unitOfField{std::chrono::days(1), std::chrono::hours(1), std::chrono::minutes(1), seconds(1)};
    if (!match.hasMatch()) {
        match = clock.match(trimmed);
        if (!match.hasMatch())
            return DurationFault::Unreadable;
        // The clock form has three groups and no days, so the list is replaced: "1:5:0" is read as
        // 3600 + 300 + 0 = 3900 seconds.
        unitOfField = {std::chrono::hours(1), std::chrono::minutes(1), seconds(1)};
    }
    // Each count is held to the limit before it is multiplied: however many
    // digits it has, the sum cannot overflow.
    const seconds farthest = FarthestCount;
    seconds total{0};
    for (qsizetype field = 0; field < unitOfField.size(); ++field) {
        const QString digits = match.captured(int(field) + 1);
        if (digits.isEmpty())
            continue;
        bool fits = false;
        const qulonglong count = digits.toULongLong(&fits);
        // The quotient is the most of this unit that fits in the limit, 99999 for days and 2399976
        // for hours. A count too long even for 64 bits leaves fits false and ends the same way.
        if (!fits || count > qulonglong(farthest / unitOfField[field]))
            return DurationFault::TooLong;
        total += unitOfField[field] * seconds::rep(count);
    }
    if (total <= seconds::zero())
        return DurationFault::NotLongerThanZero;
    // The check on each field lets a count equal to the limit through, and several fields can pass
    // it together. "99999d" is therefore refused only here, and "99998d23h59m59s" is the longest
    // duration taken.
    if (total >= farthest)
        return DurationFault::TooLong;
    return total;
}

// Drops the kind of fault, for callers that only need to know whether the text converts.
std::optional<std::chrono::seconds> parseDuration(const QString& text)
{
    const std::variant<std::chrono::seconds, DurationFault> reading = readDuration(text);
    if (const auto* duration = std::get_if<std::chrono::seconds>(&reading))
        return *duration;
    return std::nullopt;
}

bool isValidProfileName(const QString& name)
{
    // Counting in UCS-4 makes a character outside the basic plane count once, where
    // QString::size() would count its two surrogates.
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
