// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/wall_clock.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

constexpr int Hour = 3600;
constexpr qint64 Change = 1000000000; // the instant the clocks change, in seconds since the epoch

// A zone whose clocks change once, at `Change`, from `from` to `to`.
OffsetAt oneChange(int from, int to)
{
    return [from, to](qint64 utcSecs) { return utcSecs < Change ? from : to; };
}

struct PlacingCase {
    const char* name;
    int from;
    int to;
    qint64 wallFromChange; // the wall-clock time, in seconds after the change's wall clock in the old offset
    int expectedOffset;
};

// Clocks going back an hour (+4 to +3) show 01:00 to 02:00 twice; clocks
// going forward (+1 to +2) skip 02:00 to 03:00.
const PlacingCase placingCases[] = {
    {"back_before_the_repeat", 4 * Hour, 3 * Hour, -Hour - 1, 4 * Hour},
    {"back_repeat_starts_on_the_first_pass", 4 * Hour, 3 * Hour, -Hour, 4 * Hour},
    {"back_repeat_takes_the_first_pass", 4 * Hour, 3 * Hour, -Hour / 2, 4 * Hour},
    {"back_after_the_repeat", 4 * Hour, 3 * Hour, 0, 3 * Hour},
    {"forward_before_the_gap", Hour, 2 * Hour, -1, Hour},
    {"forward_gap_start_moves_forward", Hour, 2 * Hour, 0, Hour},
    {"forward_gap_moves_forward", Hour, 2 * Hour, Hour / 2, Hour},
    {"forward_after_the_gap", Hour, 2 * Hour, Hour, 2 * Hour},
    {"no_change", 5 * Hour + 1800, 5 * Hour + 1800, 0, 5 * Hour + 1800},
};

class PlacingTest : public ::testing::TestWithParam<PlacingCase> {};

TEST_P(PlacingTest, PlacesTheWallClockTime)
{
    const PlacingCase& c = GetParam();
    const qint64 wall = Change + c.from + c.wallFromChange;
    EXPECT_EQ(offsetPlacingWallClock(wall, oneChange(c.from, c.to)), c.expectedOffset);
}

INSTANTIATE_TEST_SUITE_P(Changes, PlacingTest, ::testing::ValuesIn(placingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In a real zone: 02:30 on the night the clocks go forward is 03:30 summer
// time; 02:30 on the night they go back is the first, summer-time pass.
TEST(InstantOfWallClock, GapAndRepeatInBerlin)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid()) << "is tzdata installed?";
    const QDateTime spring = instantOfWallClock(QDate(2027, 3, 28), QTime(2, 30), berlin);
    EXPECT_EQ(spring, QDateTime(QDate(2027, 3, 28), QTime(1, 30), QTimeZone::utc()));
    EXPECT_EQ(spring.toTimeZone(berlin).time(), QTime(3, 30));
    EXPECT_EQ(instantOfWallClock(QDate(2027, 10, 31), QTime(2, 30), berlin),
              QDateTime(QDate(2027, 10, 31), QTime(0, 30), QTimeZone::utc()));
    EXPECT_EQ(instantOfWallClock(QDate(2027, 7, 1), QTime(12, 0, 0, 250), berlin),
              QDateTime(QDate(2027, 7, 1), QTime(10, 0, 0, 250), QTimeZone::utc()));
}

// The program's clock reads instants in the zone that TZ names, and keeps
// the pass of an hour shown twice, also where neither pass is summer time.
TEST(LocalClockAt, KeepsThePassOfARepeatedHour)
{
    const QByteArray saved = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Moscow");
    for (const char* utc : {"2014-10-25T21:30:00Z", "2014-10-25T22:30:00Z"}) {
        SCOPED_TRACE(utc);
        const qint64 ms = QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODate).toMSecsSinceEpoch();
        const QDateTime local = localClockAt(ms);
        EXPECT_EQ(local.time(), QTime(1, 30));
        EXPECT_EQ(local.toMSecsSinceEpoch(), ms);
    }
    if (hadTz)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
}

} // namespace
