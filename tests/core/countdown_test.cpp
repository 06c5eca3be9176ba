#include "core/countdown.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

struct ReadingCase {
    const char* name;
    double diff; // target minus now, in days
    CountdownReading expected;
    const char* title;
};

CountdownReading set(int d, int h, int m, int s) { return {true, d, h, m, s}; }

const ReadingCase readingCases[] = {
    {"noon_before_target", 0.5, set(0, 12, 0, 0), "0 Days 12:0:0"},
    {"at_target", 0.0, set(0, 0, 0, 0), "0 Days 0:0:0"},
    {"days_and_time", 123 + (4 * 3600 + 5 * 60 + 6) / 86400.0, set(123, 4, 5, 6), "123 Days 4:5:6"},
    {"seconds_round_down", 20.4 / 86400, set(0, 0, 0, 20), "0 Days 0:0:20"},
    {"seconds_round_up", 20.6 / 86400, set(0, 0, 0, 21), "0 Days 0:0:21"},
    // 1/256 and 3/256 of a day are exactly 337.5 s and 1012.5 s: ties go to even.
    {"tie_rounds_up_to_even", 1.0 / 256, set(0, 0, 5, 38), "0 Days 0:5:38"},
    {"tie_rounds_down_to_even", 3.0 / 256, set(0, 0, 16, 52), "0 Days 0:16:52"},
    // Rounding carries the seconds to a whole day: the day goes to Days.
    {"carry_to_whole_day", 1.999996, set(2, 0, 0, 0), "2 Days 0:0:0"},
    {"carry_under_one_day", 0.999996, set(1, 0, 0, 0), "1 Days 0:0:0"},
    {"half_second_after_carry", 1.999996 - 0.5 / 86400, set(1, 23, 59, 59), "1 Days 23:59:59"},
    {"negative_carry", -1.999996, set(-2, 0, 0, 0), "-2 Days 0:0:0"},
    {"negative_days_and_hours", -1.25, set(-1, -6, 0, 0), "-1 Days -6:0:0"},
    {"negative_under_one_day", -0.0001, set(0, 0, 0, -9), "0 Days 0:0:-9"},
    {"negative_mixed", -(2 + (3 * 3600 + 4 * 60 + 5) / 86400.0), set(-2, -3, -4, -5), "-2 Days -3:-4:-5"},
    {"years_after_target", -9845.75, set(-9845, -18, 0, 0), "-9845 Days -18:0:0"},
};

class CountdownReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(CountdownReadingTest, ReadsAndTitles)
{
    const ReadingCase& c = GetParam();
    const CountdownReading r = ComputeReading(FixedTarget, FixedTarget - c.diff);
    EXPECT_EQ(r, c.expected);
    EXPECT_EQ(FormatTaskbarTitle(r).toStdString(), c.title);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountdownReadingTest, ::testing::ValuesIn(readingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountdownReading, ZeroTargetIsUnsetAndTinyTargetIsSet)
{
    EXPECT_FALSE(ComputeReading(0.0, 47000.25).isSet);
    EXPECT_TRUE(ComputeReading(1e-9, 47000.25).isSet);
}

TEST(CountdownReading, DisplayTexts)
{
    EXPECT_EQ(DisplayTexts(CountdownReading{}),
              (std::array<QString, 4>{"Press", "?", "to", "Set"}));
    EXPECT_EQ(DisplayTexts(set(-9845, 0, -5, 7)), (std::array<QString, 4>{"-9845", "0", "-5", "7"}));
}

TEST(CountdownReading, EverySecondOfAMinuteStepsByOne)
{
    // Ticks at whole wall-clock seconds before a whole-second target read
    // one second less each time: no second repeats and none is skipped.
    const double now0 = toDateTime(QDate(2026, 12, 15), QTime(8, 30, 0));
    int previous = 0;
    for (int i = 0; i <= 60; ++i) {
        const double now = now0 + i / 86400.0;
        const CountdownReading r = ComputeReading(FixedTarget, now);
        const int total = ((r.Days * 24 + r.Hours) * 60 + r.Minutes) * 60 + r.Seconds;
        if (i > 0) {
            EXPECT_EQ(total, previous - 1) << "tick " << i;
        }
        previous = total;
    }
}

TEST(DateTime, DayNumbersAndTimeOfDay)
{
    EXPECT_EQ(toDateTime(QDate(2000, 1, 1), QTime(0, 0)), 36526.0);
    EXPECT_EQ(toDateTime(QDate(1999, 12, 31), QTime(12, 0)), 36525.5);
    EXPECT_EQ(dateOf(36526.75), QDate(2000, 1, 1));
    const TimeOfDay t = timeOf(36526.0 + (13 * 3600 + 14 * 60 + 15.5) / 86400.0);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 14);
    EXPECT_EQ(t.second, 15);
    EXPECT_EQ(t.msec, 500);
    EXPECT_EQ(timeOf(36526.0 + 0.9999999999).hour, 23);
}

} // namespace
