// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/countdown.h"
#include "core/wall_clock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <vector>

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

// The seconds a reading stands for: negative once the target has passed.
qint64 totalSeconds(const CountdownReading& r)
{
    return ((qint64(r.Days) * 24 + r.Hours) * 60 + r.Minutes) * 60 + r.Seconds;
}

QDateTime utc(const char* text)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    EXPECT_TRUE(t.isValid()) << text;
    return t;
}

QDateTime inZone(const char* utcText, const char* zone)
{
    const QTimeZone tz(zone);
    EXPECT_TRUE(tz.isValid()) << zone << " (is tzdata installed?)";
    return utc(utcText).toTimeZone(tz);
}

// Midnight at the start of 1 January 2000 in each zone, as the zone's rule
// of that date put it on the UTC scale.
struct ZoneCase {
    const char* name;
    const char* zone;
    const char* targetUtc;
};

const ZoneCase zoneCases[] = {
    {"utc", "UTC", "2000-01-01T00:00:00Z"},
    {"berlin_daylight_saving", "Europe/Berlin", "1999-12-31T23:00:00Z"},
    {"kolkata_half_hour_no_daylight_saving", "Asia/Kolkata", "1999-12-31T18:30:00Z"},
    // Summer time in January 2000; none since 2019.
    {"sao_paulo_southern_summer_time", "America/Sao_Paulo", "2000-01-01T02:00:00Z"},
    // UTC+2 with summer time then, UTC+3 all year now.
    {"istanbul_offset_changed_since", "Europe/Istanbul", "1999-12-31T22:00:00Z"},
    // UTC-11 then; the islands crossed the date line in 2011.
    {"apia_crossed_the_date_line", "Pacific/Apia", "2000-01-01T11:00:00Z"},
};

void PrintTo(const ZoneCase& c, std::ostream* out)
{
    *out << c.zone;
}

class RealTimeReadingTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(RealTimeReadingTest, CountsTheRealTimeSinceMidnightInTheZone)
{
    const ZoneCase& c = GetParam();
    const QDateTime target = utc(c.targetUtc);
    const char* nows[] = {
        "1999-12-31T12:00:00Z", "2000-01-01T00:00:00Z", "2000-07-01T00:00:00Z",
        "2026-01-15T12:00:00Z", "2026-07-15T12:00:00.400Z",
        // Either side of the clock changes in Europe.
        "2026-03-29T00:59:59Z", "2026-03-29T01:00:00Z", "2026-10-25T00:30:00Z", "2026-10-25T01:30:00Z",
    };
    for (const char* nowUtc : nows) {
        SCOPED_TRACE(nowUtc);
        const QDateTime now = inZone(nowUtc, c.zone);
        const qint64 expected = std::llround(now.msecsTo(target) / 1000.0);
        EXPECT_EQ(totalSeconds(ComputeReading(FixedTarget, now)), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, RealTimeReadingTest, ::testing::ValuesIn(zoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each tick a second later reads exactly one second more since the target,
// through the night the clocks go forward and the night they go back.
TEST(RealTimeReading, StepsOneSecondAtATimeAcrossTheClockChanges)
{
    for (const char* change : {"2026-03-29T01:00:00Z", "2026-10-25T01:00:00Z"}) {
        SCOPED_TRACE(change);
        const QDateTime at = inZone(change, "Europe/Berlin");
        std::optional<qint64> previous;
        for (int i = -3; i <= 3; ++i) {
            const qint64 total = totalSeconds(ComputeReading(FixedTarget, at.addSecs(i)));
            if (previous) {
                EXPECT_EQ(total, *previous - 1) << "tick " << i;
            }
            previous = total;
        }
    }
    // The hour shown twice in October reads an hour apart.
    const QDateTime first = inZone("2026-10-25T00:30:00Z", "Europe/Berlin");
    const QDateTime second = inZone("2026-10-25T01:30:00Z", "Europe/Berlin");
    ASSERT_EQ(first.time(), second.time());
    EXPECT_EQ(totalSeconds(ComputeReading(FixedTarget, first)) - totalSeconds(ComputeReading(FixedTarget, second)),
              3600);
}

// Where the offset at the target equals the offset now, the reading is the
// wall-clock one to the last bit, roundings and carries included.
TEST(RealTimeReading, SameOffsetGivesTheWallClockReading)
{
    const QTime times[] = {QTime(12, 0), QTime(8, 30, 0, 200), QTime(23, 59, 59, 999), QTime(0, 0, 0, 500)};
    for (const char* zone : {"UTC", "Asia/Kolkata", "Europe/Berlin"}) {
        for (const QTime& time : times) {
            SCOPED_TRACE(testing::Message() << zone << " " << time.toString(Qt::ISODateWithMs).toStdString());
            const QDateTime now(QDate(2026, 12, 15), time, QTimeZone(zone));
            EXPECT_EQ(ComputeReading(FixedTarget, now), ComputeReading(FixedTarget, toDateTime(now)));
        }
    }
    const QDateTime utcNow(QDate(1999, 12, 31), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(ComputeReading(FixedTarget, utcNow), (CountdownReading{true, 0, 12, 0, 0}));
    EXPECT_FALSE(ComputeReading(0.0, utcNow).isSet);
}

// Through the program's own clock, in the zone that TZ names, each second
// around a change of the clocks reads the real time to the target, also
// where the clocks go back between two standard times (tzdata flags neither
// offset as summer time), and at a made-up rule whose change falls on the
// target midnight itself.
struct ChangeCase {
    const char* name;
    const char* tz;
    const char* targetUtc;
    std::vector<const char*> nowsUtc;
};

const ChangeCase changeCases[] = {
    {"berlin", "Europe/Berlin", "1999-12-31T23:00:00Z",
     {"2026-07-15T12:00:00Z", "2026-10-25T00:30:00Z", "2026-10-25T01:00:00Z", "2026-10-25T01:30:00Z"}},
    // +04 to +03 at 02:00 on 26 October 2014: 01:00 to 02:00 is shown twice.
    {"moscow_back_between_standard_times", "Europe/Moscow", "1999-12-31T21:00:00Z",
     {"2014-10-25T20:59:58Z", "2014-10-25T21:00:00Z", "2014-10-25T21:30:00Z", "2014-10-25T22:00:00Z",
      "2014-10-25T22:30:00Z", "2014-10-25T23:00:00Z"}},
    // +04 to +03 at 02:00 on 27 December 2020.
    {"volgograd_back_between_standard_times", "Europe/Volgograd", "1999-12-31T21:00:00Z",
     {"2020-12-26T21:00:00Z", "2020-12-26T21:45:00Z", "2020-12-26T22:00:00Z", "2020-12-26T22:15:00Z"}},
    // Summer time (+3) ends at 01:00 on 1 January: midnight is shown twice
    // and the first pass counts.
    {"made_up_repeat_at_the_target", "XST-2XDT,M3.5.0/2,J1/1", "1999-12-31T21:00:00Z",
     {"1999-12-31T20:59:59Z", "1999-12-31T21:30:00Z", "1999-12-31T22:30:00Z", "2026-07-15T12:00:00Z"}},
    // Summer time (+3) starts at 00:00 on 1 January: midnight is skipped and
    // moves forward to 01:00 summer time.
    {"made_up_gap_at_the_target", "XST-2XDT,J1/0,M10.5.0/3", "1999-12-31T22:00:00Z",
     {"1999-12-31T21:59:59Z", "1999-12-31T22:00:00Z", "2026-07-15T12:00:00Z", "2026-12-15T12:00:00Z"}},
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.tz;
}

class ProgramClockTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override
    {
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_savedTz = qgetenv("TZ");
        qputenv("TZ", GetParam().tz);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_hadTz = false;
    QByteArray m_savedTz;
};

TEST_P(ProgramClockTest, ReadsTheRealTimeEachSecondAroundTheChange)
{
    const ChangeCase& c = GetParam();
    ASSERT_TRUE(QTimeZone::systemTimeZone().isValid()) << c.tz << " (is tzdata installed?)";
    const qint64 target = utc(c.targetUtc).toMSecsSinceEpoch();
    for (const char* nowUtc : c.nowsUtc) {
        for (int tick = -2; tick <= 2; ++tick) {
            const qint64 now = utc(nowUtc).toMSecsSinceEpoch() + tick * 1000;
            SCOPED_TRACE(testing::Message() << nowUtc << " " << tick << " s");
            EXPECT_EQ(totalSeconds(ComputeReading(FixedTarget, localClockAt(now))), (target - now) / 1000);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ProgramClockTest, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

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

// Before 30 December 1899 the day number is negative and its fraction's size
// is the time of day; each case goes there and back.
struct EarlyDayCase {
    const char* name;
    QDate date;
    QTime time;
    TDateTime number;
    double onTheLine;
};

const EarlyDayCase earlyDayCases[] = {
    {"day_zero_morning", QDate(1899, 12, 30), QTime(6, 0), 0.25, 0.25},
    {"day_before_midnight", QDate(1899, 12, 29), QTime(0, 0), -1.0, -1.0},
    {"day_before_morning", QDate(1899, 12, 29), QTime(6, 0), -1.25, -0.75},
    {"day_before_evening", QDate(1899, 12, 29), QTime(18, 0), -1.75, -0.25},
    {"year_1890_noon", QDate(1890, 6, 1), QTime(12, 0), -3499.5, -3498.5},
    {"year_1760_morning", QDate(1760, 3, 1), QTime(6, 0), -51072.25, -51071.75},
    {"last_second_of_a_day", QDate(1800, 1, 1), QTime(23, 59, 59), -36522 - 86399.0 / 86400, -36521 - 1.0 / 86400},
};

class EarlyDayTest : public ::testing::TestWithParam<EarlyDayCase> {};

TEST_P(EarlyDayTest, FractionIsTheTimeOfDayAndDifferencesAreLengthsOfTime)
{
    const EarlyDayCase& c = GetParam();
    EXPECT_DOUBLE_EQ(toDateTime(c.date, c.time), c.number);
    EXPECT_EQ(dateOf(c.number), c.date);
    const TimeOfDay t = timeOf(c.number);
    EXPECT_EQ(QTime(t.hour, t.minute, t.second, t.msec), c.time);
    EXPECT_DOUBLE_EQ(daysOnTheLine(c.number), c.onTheLine);
    // The countdown from the day's midnight is the time of day.
    const CountdownReading fromMidnight = ComputeReading(c.number, toDateTime(c.date, QTime(0, 0)));
    EXPECT_EQ(fromMidnight, set(0, c.time.hour(), c.time.minute(), c.time.second()));
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyDayTest, ::testing::ValuesIn(earlyDayCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
