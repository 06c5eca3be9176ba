// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/reachable_frame.h"

#include <gtest/gtest.h>

#include <string>

using namespace tempovane;

namespace {

// Two screens side by side, the left one with a 30 px panel along its top.
const QList<QRect> TwoScreens{QRect(0, 30, 1280, 770), QRect(1280, 0, 1024, 768)};

// One window frame, the work areas it is placed in, and the top left corner it should end up with.
struct ReachCase {
    const char* name;
    QRect frame;
    QList<QRect> areas;
    QPoint expected;
};

class ReachableFrameTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachableFrameTest, TitleBarStaysWithinReach)
{
    const ReachCase& c = GetParam();
    // 22 is the height of the title bar, the part that has to stay reachable; the body may hang
    // below the screen.
    EXPECT_EQ(reachableFramePosition(c.frame, 22, c.areas), c.expected);
}

// The left area ends at y 800. A frame at y 770 has its title bar down to 792 and stays; at 790
// the bar would end at 812, so the frame moves up to 800 - 87 = 713. At x -189 there are 40 of 229
// pixels left to grip, which is enough; at -190 there are 39, and it moves to 0. A frame larger
// than the area goes to its top left corner, and without areas the position is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachableFrameTest,
    ::testing::Values(
        ReachCase{"inside", QRect(500, 300, 229, 87), TwoScreens, {500, 300}},
        ReachCase{"on_the_second_screen", QRect(1500, 0, 229, 87), TwoScreens, {1500, 0}},
        ReachCase{"across_both_screens", QRect(1200, 300, 229, 87), TwoScreens, {1200, 300}},
        ReachCase{"body_below_the_bottom", QRect(500, 770, 229, 87), TwoScreens, {500, 770}},
        ReachCase{"grip_left_on_the_left", QRect(-189, 300, 229, 87), TwoScreens, {-189, 300}},
        ReachCase{"under_the_panel", QRect(500, 20, 229, 87), TwoScreens, {500, 30}},
        ReachCase{"crept_above_the_top", QRect(-1, -20, 229, 87), TwoScreens, {0, 30}},
        ReachCase{"too_little_grip_on_the_left", QRect(-190, 300, 229, 87), TwoScreens, {0, 300}},
        ReachCase{"below_every_screen", QRect(500, 790, 229, 87), TwoScreens, {500, 713}},
        ReachCase{"a_removed_screen_to_the_right", QRect(2600, 200, 229, 87), TwoScreens, {2075, 200}},
        ReachCase{"far_away_nearest_screen", QRect(-5000, 5000, 229, 87), TwoScreens, {0, 713}},
        ReachCase{"larger_than_the_area", QRect(-50, -50, 1400, 900), {QRect(0, 0, 1280, 800)}, {0, 0}},
        ReachCase{"no_work_areas", QRect(-5000, -5000, 229, 87), {}, {-5000, -5000}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
