// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/free_place.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// The expected points follow from these sizes. Beside a 300 x 150 window at (100, 100), the place
// on the right starts at 100 + 300 + 8 = 408. A place on the left starts 300 + 8 = 308 before the
// window, so x = 900 gives 592.
const QRect Screen(0, 0, 1280, 800);
const QSize Size(300, 150);
constexpr int Gap = 8;

struct PlaceCase {
    const char* name;
    QRect from;
    QList<QRect> others;  // taken besides `from`
    QList<QRect> workAreas;
    QPoint expected;
};

// In the case of the full first ring, x = 608 is taken, so the next place is one width and gap on,
// at 608 + 308 = 916. With two screens, 1000 + 270 + 8 = 1278 would straddle the edge at 1280, so
// the left side wins.
const PlaceCase Cases[] = {
    {"right_of_it", {100, 100, 300, 150}, {}, {Screen}, {408, 100}},
    {"left_where_the_right_is_off_the_screen", {900, 100, 300, 150}, {}, {Screen}, {592, 100}},
    {"left_where_another_window_is_on_the_right", {400, 100, 300, 150}, {{708, 100, 300, 150}}, {Screen}, {92, 100}},
    {"below_where_both_sides_are_taken", {400, 100, 300, 150}, {{708, 100, 300, 150}, {92, 100, 300, 150}}, {Screen},
     {400, 258}},
    {"a_corner_when_the_four_sides_are_taken",
     {400, 300, 300, 150},
     {{708, 300, 300, 150}, {92, 300, 300, 150}, {400, 458, 300, 150}, {400, 142, 300, 150}},
     {Screen},
     {708, 458}},
    {"farther_out_when_the_first_ring_is_full",
     {300, 300, 300, 150},
     {{0, 142, 1280, 150}, {0, 458, 1280, 150}, {608, 300, 300, 150}, {0, 300, 292, 150}},
     {Screen},
     {916, 300}},
    {"on_a_second_screen_to_the_right", {980, 100, 292, 150}, {}, {Screen, {1280, 0, 1024, 768}}, {1280, 100}},
    {"not_across_two_screens", {1000, 100, 270, 150}, {}, {Screen, {1280, 0, 1024, 768}}, {692, 100}},
    {"down_and_right_where_nothing_is_free", {0, 0, 1280, 800}, {{32, 32, 300, 150}}, {Screen}, {64, 64}},
};

class FreePlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(FreePlace, IsBesideAndOverlapsNothing)
{
    const PlaceCase& c = GetParam();
    // The window itself is added to the taken rectangles here, since the cases list only the
    // others.
    EXPECT_EQ(placeBeside(c.from, Size, c.others + QList<QRect>{c.from}, c.workAreas, Gap), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreePlace, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
