// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/option_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <variant>

using namespace tempovane;
using namespace std::chrono_literals;

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of QDateTime. These macros open that namespace when Qt is built with one and expand to
// nothing otherwise. Milliseconds are printed so that two instants within the same second do not
// look equal in a failure message.
QT_BEGIN_NAMESPACE
void PrintTo(const QDateTime& instant, std::ostream* out)
{
    *out << instant.toString(Qt::ISODateWithMs).toStdString();
}
QT_END_NAMESPACE

namespace {

struct WhenCase {
    const char* name;
    const char* text;
    std::optional<WhenText> expected;
};

// The offset is in seconds east of UTC. Left out, it stays empty, which says that the text named
// no offset. That differs from 0, which is what a written Z gives.
WhenText when(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, std::optional<int> offset = {})
{
    return {QDate(y, mo, d), QTime(h, mi, s), offset};
}

// An offset is turned into seconds: +0530 is 5 * 3600 + 30 * 60 = 19800, and -05 is -18000. It is
// allowed only after a time, so a date followed by +02:00 is refused. Blanks around the whole text
// are dropped, but between date and time just one space or a T may stand.
const WhenCase whenCases[] = {
    {"date_alone_is_midnight", "2027-06-01", when(2027, 6, 1)},
    {"space_and_minutes", "2027-06-01 18:30", when(2027, 6, 1, 18, 30)},
    {"t_and_seconds", "2027-06-01T18:30:45", when(2027, 6, 1, 18, 30, 45)},
    {"offset_with_colon", "2027-06-01T18:30+02:00", when(2027, 6, 1, 18, 30, 0, 7200)},
    {"offset_without_colon", "2027-06-01T18:30:45+0530", when(2027, 6, 1, 18, 30, 45, 19800)},
    {"offset_hours_alone", "2027-06-01 18:30-05", when(2027, 6, 1, 18, 30, 0, -18000)},
    {"utc", "2027-06-01T18:30Z", when(2027, 6, 1, 18, 30, 0, 0)},
    {"surrounding_blanks", "  2027-06-01 ", when(2027, 6, 1)},
    {"leap_day", "2028-02-29", when(2028, 2, 29)},
    {"word", "tomorrowish", std::nullopt},
    {"empty", "", std::nullopt},
    {"no_such_day", "2027-02-30", std::nullopt},
    {"no_leap_day", "2027-02-29", std::nullopt},
    {"month_13", "2027-13-01", std::nullopt},
    {"hour_24", "2027-06-01 24:00", std::nullopt},
    {"second_60", "2027-06-01 23:59:60", std::nullopt},
    {"hour_alone", "2027-06-01 18", std::nullopt},
    {"one_digit_month", "2027-6-01", std::nullopt},
    {"two_digit_year", "27-06-01", std::nullopt},
    {"fraction_of_second", "2027-06-01T18:30:45.5", std::nullopt},
    {"offset_on_date_alone", "2027-06-01+02:00", std::nullopt},
    {"offset_beyond_14_hours", "2027-06-01T18:30+15:00", std::nullopt},
    {"offset_minutes_60", "2027-06-01T18:30+01:60", std::nullopt},
    {"lowercase_z", "2027-06-01T18:30z", std::nullopt},
    {"two_spaces", "2027-06-01  18:30", std::nullopt},
    {"trailing_word", "2027-06-01 18:30 CEST", std::nullopt},
};

class WhenTextTest : public ::testing::TestWithParam<WhenCase> {};

TEST_P(WhenTextTest, ReadsWhatIsWrittenAndNothingElse)
{
    const WhenCase& c = GetParam();
    EXPECT_EQ(parseWhenText(QString::fromUtf8(c.text)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WhenTextTest, ::testing::ValuesIn(whenCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DurationCase {
    const char* name;
    const char* text;
    // The variant holds either the length or the reason for refusing it, so a case also fails when
    // the text is refused for the wrong reason.
    std::variant<std::chrono::seconds, DurationFault> expected;
};

// The limit itself is already too long: 99998d23h59m59s is one second below FarthestCount and is
// read, while 99999d is not. The same limit is reached in other forms, as 99998d24h or as a clock
// of 99999 * 24 = 2399976 hours. Size is judged by value and not by the number of digits, so
// leading zeros do no harm and a number beyond 64 bits is TooLong, not Unreadable.
const DurationCase durationCases[] = {
    {"seconds", "90s", 90s},
    {"minutes", "25m", 25min},
    {"hours_and_minutes", "1h30m", 90min},
    {"days", "2d", 48h},
    {"every_unit", "1d2h3m4s", 26h + 3min + 4s},
    {"minutes_past_an_hour", "90m", 90min},
    {"clock", "1:30:00", 90min},
    {"clock_as_the_window_shows_it", "0:1:30", 90s},
    {"clock_many_hours", "48:00:00", 48h},
    {"one_second", "1s", 1s},
    {"just_under_the_farthest", "99998d23h59m59s", FarthestCount - 1s},
    {"zero", "0s", DurationFault::NotLongerThanZero},
    {"zero_clock", "0:00:00", DurationFault::NotLongerThanZero},
    {"unknown_unit", "0x", DurationFault::Unreadable},
    {"no_unit", "90", DurationFault::Unreadable},
    {"units_out_of_order", "30m1h", DurationFault::Unreadable},
    {"unit_twice", "1m1m", DurationFault::Unreadable},
    {"uppercase_unit", "90S", DurationFault::Unreadable},
    {"negative", "-5m", DurationFault::Unreadable},
    {"fraction", "1.5h", DurationFault::Unreadable},
    {"blank_between", "1h 30m", DurationFault::Unreadable},
    {"minutes_and_seconds_only", "25:00", DurationFault::Unreadable},
    {"clock_minutes_60", "1:60:00", DurationFault::Unreadable},
    {"the_farthest", "99999d", DurationFault::TooLong},
    {"too_many_digits", "9999999999s", DurationFault::TooLong},
    {"empty", "", DurationFault::Unreadable},
    {"unit_alone", "s", DurationFault::Unreadable},
    // Numbers of any length, read as numbers.
    {"ten_digits_with_leading_zeros", "0000000001s", 1s},
    {"leading_zeros_in_every_field", "00001d0002h0003m0004s", 26h + 3min + 4s},
    {"clock_with_leading_zeros", "0000000000001:00:00", 1h},
    {"long_zero", "000000000000000000000000s", DurationFault::NotLongerThanZero},
    {"a_billion_seconds", "1000000000s", 1000000000s},
    {"ten_billion_seconds", "10000000000s", DurationFault::TooLong},
    {"beyond_64_bits", "99999999999999999999999d", DurationFault::TooLong},
    {"clock_at_the_farthest", "2399976:00:00", DurationFault::TooLong},
    {"sum_at_the_farthest", "99998d24h", DurationFault::TooLong},
};

class DurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTest, ReadsWhatIsWrittenAndNothingElse)
{
    const DurationCase& c = GetParam();
    EXPECT_EQ(readDuration(QString::fromUtf8(c.text)), c.expected);
    // get_if gives a null pointer when the case expects a fault. The same table thus serves
    // parseDuration as well, where each kind of fault comes out as an empty optional.
    const auto* duration = std::get_if<std::chrono::seconds>(&c.expected);
    EXPECT_EQ(parseDuration(QString::fromUtf8(c.text)),
              duration ? std::optional<std::chrono::seconds>(*duration) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationTest, ::testing::ValuesIn(durationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileName, PrintableUpTo64CharactersWithoutBackslash)
{
    EXPECT_TRUE(isValidProfileName(QStringLiteral("work")));
    EXPECT_TRUE(isValidProfileName(QStringLiteral("Launch day [2027] / train, 18:30")));
    EXPECT_TRUE(isValidProfileName(QStringLiteral("Überfahrt ⏰")));
    EXPECT_TRUE(isValidProfileName(QString(64, u'x')));
    // Counted in characters: 64 of them outside the basic plane are 128 code units.
    EXPECT_TRUE(isValidProfileName(QString::fromUcs4(std::u32string(64, U'\U0001F680').c_str(), 64)));
    EXPECT_FALSE(isValidProfileName(QString()));
    // This is one character over the limit; the 64 above are the longest name that passes.
    EXPECT_FALSE(isValidProfileName(QString(65, u'x')));
    // A backslash separates the levels of a registry path, so a name holding one would read as two
    // keys.
    EXPECT_FALSE(isValidProfileName(QStringLiteral("a\\b")));
    // Newline, tab and bell are control characters. They are refused even in the middle of a name,
    // while an ordinary space is accepted.
    EXPECT_FALSE(isValidProfileName(QStringLiteral("a\nb")));
    EXPECT_FALSE(isValidProfileName(QStringLiteral("tab\there")));
    EXPECT_FALSE(isValidProfileName(QStringLiteral("bell\a")));
}

} // namespace

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

struct InstantCase {
    const char* name;
    const char* text;
    // The expected instant is given in UTC, so it does not depend on the zone rules that the test
    // checks.
    QDateTime expected;
};

// Berlin leaves 02:00 to 03:00 on 28 March 2027 and shows 02:00 to 03:00
// twice on 31 October 2027, first in summer time (+02:00), then in winter time.
const InstantCase instantCases[] = {
    {"winter", "2027-01-15 12:00", utc(2027, 1, 15, 11, 0)},
    {"summer", "2027-06-01 18:30", utc(2027, 6, 1, 16, 30)},
    {"date_is_local_midnight", "2027-06-01", utc(2027, 5, 31, 22, 0)},
    {"gap_moves_forward_by_its_length", "2027-03-28 02:30", utc(2027, 3, 28, 1, 30)},
    {"gap_start", "2027-03-28 02:00", utc(2027, 3, 28, 1, 0)},
    {"after_gap", "2027-03-28 03:00", utc(2027, 3, 28, 1, 0)},
    {"repeat_is_first_pass", "2027-10-31 02:30", utc(2027, 10, 31, 0, 30)},
    {"repeat_second_pass_by_offset", "2027-10-31T02:30+01:00", utc(2027, 10, 31, 1, 30)},
    {"repeat_first_pass_by_offset", "2027-10-31T02:30+02:00", utc(2027, 10, 31, 0, 30)},
    {"offset_ignores_the_zone", "2027-06-01T18:30-05:00", utc(2027, 6, 1, 23, 30)},
    {"utc", "2027-06-01T18:30:45Z", utc(2027, 6, 1, 18, 30, 45)},
};

class InstantOfWhenTest : public ::testing::TestWithParam<InstantCase> {};

TEST_P(InstantOfWhenTest, PlacesLocalTimeByTheZonesRules)
{
    const InstantCase& c = GetParam();
    const QTimeZone berlin("Europe/Berlin");
    // Without zone data the test stops here with the cause, instead of failing later with a
    // puzzling difference in hours.
    ASSERT_TRUE(berlin.isValid()) << "the time zone data (tzdata) is not installed";
    const std::optional<WhenText> when = parseWhenText(QString::fromUtf8(c.text));
    // This has to be an ASSERT, because the next step dereferences the optional.
    ASSERT_TRUE(when);
    // A time inside the gap is read with the offset from before it: 02:30 at +01:00 is 01:30 UTC,
    // which Berlin clocks show as 03:30. A repeated time without an offset is taken as the first
    // pass, so 02:30 at +02:00 is 00:30 UTC. A written offset overrides the zone altogether.
    const QDateTime instant = instantOfWhen(*when, berlin);
    EXPECT_EQ(instant, c.expected);
    // QDateTime compares by instant, so the check above would also pass for a result held in local
    // time. The time spec therefore needs its own check.
    EXPECT_EQ(instant.timeSpec(), Qt::UTC);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstantOfWhenTest, ::testing::ValuesIn(instantCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
