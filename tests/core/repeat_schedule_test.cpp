// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/repeat_schedule.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tempovane;
using namespace std::chrono_literals;

namespace {

struct CycleCase {
    const char* name;
    qint64 nowAfterEnd;  // ms after the zero that was due; negative: before
    std::chrono::milliseconds duration;
    qint64 nextAfterEnd;  // ms after that zero
};

class NextCycleEndTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(NextCycleEndTest, KeepsToWholeDurationsFromTheZero)
{
    const CycleCase& c = GetParam();
    // A zero with a fraction of a second, as --for gives one.
    const QDateTime end(QDate(2027, 6, 1), QTime(18, 30, 0, 250), QTimeZone::utc());
    EXPECT_EQ(end.msecsTo(nextCycleEnd(end, c.duration, end.addMSecs(c.nowAfterEnd))), c.nextAfterEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextCycleEndTest,
    ::testing::Values(
        CycleCase{"met_at_its_instant", 0, 3s, 3000},
        CycleCase{"met_late", 40, 3s, 3000},
        // The tick that shows zero may come a moment before it.
        CycleCase{"met_early", -300, 3s, 3000},
        CycleCase{"met_late_by_almost_a_cycle", 2999, 3s, 3000},
        CycleCase{"at_the_next_zero_itself", 3000, 3s, 6000},
        // After a sleep through several zeros, the cycle running now.
        CycleCase{"slept_through_two_zeros", 7500, 3s, 9000},
        CycleCase{"long_duration", 1000, 25min, 1500000},
        CycleCase{"a_day_slept_through", 86400000, 25min, 87000000}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
