// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/display_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

using namespace tempovane;

namespace {

DisplayMeasurements measurements(std::array<QSize, 4> captions, int fieldHeight)
{
    DisplayMeasurements m;
    m.captionSizes = captions;
    m.fieldHeights = {fieldHeight, fieldHeight, fieldHeight, fieldHeight};
    return m;
}

// "Days", "Hours", "Min", "Sec" as a sans face measures them at 12 points,
// with fields of 14 points: the window's designed extents.
DisplayMeasurements twelvePointMeasurements()
{
    return measurements({QSize(36, 20), QSize(43, 20), QSize(25, 20), QSize(28, 20)}, 32);
}

struct LayOutCase {
    const char* name;
    int S;
    DisplayMeasurements measured;
    int E, H;
    std::array<int, 4> widths, lefts, captionLefts;
    int fieldTop;
    QSize outer;
    int buttonLeft;
    QSize client;
};

const LayOutCase layOutCases[] = {
    {"size_8", 8, measurements({QSize(24, 13), QSize(29, 13), QSize(17, 13), QSize(19, 13)}, 24),
     10, 5, {45, 25, 25, 25}, {6, 56, 86, 116}, {16, 54, 90, 119}, 15, QSize(169, 67), 145, QSize(164, 58)},
    {"size_12", 12, twelvePointMeasurements(),
     14, 7, {63, 35, 35, 35}, {6, 76, 118, 160}, {19, 72, 123, 163}, 22, QSize(223, 82), 199, QSize(218, 58)},
    {"size_22", 22, measurements({QSize(66, 36), QSize(79, 36), QSize(46, 36), QSize(51, 36)}, 45),
     24, 12, {108, 60, 60, 60}, {6, 126, 198, 270}, {27, 117, 205, 275}, 38, QSize(358, 111), 334, QSize(353, 86)},
    // Typed into the size field and not yet clamped to its range.
    {"size_99", 99, measurements({QSize(300, 160), QSize(300, 160), QSize(300, 160), QSize(300, 160)}, 190),
     101, 50, {454, 252, 252, 252}, {6, 510, 812, 1114}, {83, 486, 788, 1090}, 162, QSize(1394, 380), 1370, QSize(1389, 355)},
};

class LayOutTest : public ::testing::TestWithParam<LayOutCase> {};

TEST_P(LayOutTest, PlacesEveryControl)
{
    const LayOutCase& c = GetParam();

    const FieldColumns columns = fieldColumns(c.S, 6);
    EXPECT_EQ(columns.E, c.E);
    EXPECT_EQ(columns.H, c.H);
    EXPECT_EQ(columns.widths, c.widths);
    EXPECT_EQ(columns.lefts, c.lefts);

    const DisplayGeometry g = layOut(c.S, c.measured);
    EXPECT_EQ(g.captionPointSize, c.S);
    EXPECT_EQ(g.fieldPointSize, c.E);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.fields[i], QRect(c.lefts[i], c.fieldTop, c.widths[i], c.measured.fieldHeights[i]));
        EXPECT_EQ(g.captions[i], QRect(QPoint(c.captionLefts[i], 1), c.measured.captionSizes[i]));
    }
    EXPECT_EQ(g.outer, c.outer);
    EXPECT_EQ(g.buttonLefts, (std::array<int, 3>{c.buttonLeft, c.buttonLeft, c.buttonLeft}));
    EXPECT_EQ(g.client, c.client);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayOutTest, ::testing::ValuesIn(layOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayLayout, LayingOutAgainFromTheAppliedGeometryChangesNothing)
{
    // The window measures its controls again before each pass; feeding the
    // first pass's result back in must not shift or grow anything.
    const DisplayMeasurements first = twelvePointMeasurements();
    const DisplayGeometry once = layOut(12, first);

    DisplayMeasurements again = first;
    for (int i = 0; i < 4; ++i) {
        again.captionSizes[i] = once.captions[i].size();
        again.captionTops[i] = once.captions[i].top();
        again.fieldHeights[i] = once.fields[i].height();
    }
    again.edit1Left = once.fields[0].left();

    EXPECT_EQ(layOut(12, again), once);
    EXPECT_EQ(layOut(12, again), layOut(12, first));
}

// A wider face whose captions still keep apart and whose numbers still fit
// leaves the columns as designed.
TEST(DisplayLayout, WiderFaceMovesCaptionsAndTallerFieldsGrowTheWindowOnly)
{
    DisplayMeasurements narrowFace = twelvePointMeasurements();
    narrowFace.captionSpacing = 4;
    narrowFace.fieldTextWidths = {63, 35, 35, 35};
    DisplayMeasurements wideFace = measurements({QSize(44, 22), QSize(45, 22), QSize(31, 22), QSize(33, 22)}, 36);
    wideFace.captionSpacing = 4;
    wideFace.fieldTextWidths = {60, 33, 33, 33};
    const DisplayGeometry narrow = layOut(12, narrowFace);
    const DisplayGeometry wide = layOut(12, wideFace);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wide.fields[i].left(), narrow.fields[i].left());
        EXPECT_EQ(wide.fields[i].width(), narrow.fields[i].width());
        EXPECT_LT(wide.captions[i].left(), narrow.captions[i].left());
        EXPECT_EQ(wide.fields[i].top(), 24);
    }
    EXPECT_EQ(wide.captions[0].left(), 6 + 31 - 22);
    EXPECT_EQ(wide.outer, QSize(223, 24 + 36 + 28));
    EXPECT_EQ(wide.buttonLefts, narrow.buttonLefts);
    EXPECT_EQ(narrow, layOut(12, twelvePointMeasurements()));
}

// What DejaVu Sans Mono needs at size 12: "-99999" and "-59" do not fit the
// designed widths (63 and 35), and "Min" would come 8 px after "Hours",
// less than a space (10 px): every gap between the fields widens by those 2 px.
TEST(DisplayLayout, FieldTooNarrowForItsTextGrowsAndTheWindowWithIt)
{
    DisplayMeasurements m = measurements({QSize(41, 19), QSize(51, 19), QSize(31, 19), QSize(31, 19)}, 30);
    m.captionSpacing = 10;
    m.fieldTextWidths = {77, 42, 42, 42};

    const DisplayGeometry g = layOut(12, m);

    const std::array<int, 4> widths{77, 42, 42, 42};
    const std::array<int, 4> lefts{6, 6 + 77 + 9, 92 + 42 + 9, 143 + 42 + 9};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.fields[i].width(), widths[i]);
        EXPECT_EQ(g.fields[i].left(), lefts[i]);
        EXPECT_EQ(g.captions[i].left(), captionLeft(lefts[i], widths[i], m.captionSizes[i].width()));
        if (i > 0) {
            EXPECT_GE(g.captions[i].left() - g.captions[i - 1].right() - 1, m.captionSpacing);
        }
    }
    EXPECT_EQ(g.outer, QSize(194 + 42 + 28, 21 + 30 + 28));
    EXPECT_EQ(g.buttonLefts[0], 264 - 19 - 5);
    EXPECT_EQ(g.client, QSize(259, 58));

    // Only the field that needs it grows.
    m.fieldTextWidths = {77, 0, 0, 0};
    m.captionSpacing = 0;
    const DisplayGeometry dayOnly = layOut(12, m);
    const std::array<int, 4> dayOnlyLefts{6, 90, 90 + 35 + 7, 132 + 35 + 7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dayOnly.fields[i].width(), i == 0 ? 77 : 35);
        EXPECT_EQ(dayOnly.fields[i].left(), dayOnlyLefts[i]);
    }
}

// DejaVu Sans Mono captions at size 22 over the designed columns: "Hours"
// and "Min" would come 2 px apart, "HoursMin" at a glance. Moving only the
// fields after them would leave one gap twice the others.
TEST(DisplayLayout, CaptionsKeepTheSpacingBetweenThemAndTheFieldGapsStayEven)
{
    DisplayMeasurements m = measurements({QSize(68, 36), QSize(85, 36), QSize(51, 36), QSize(51, 36)}, 45);
    m.captionSpacing = 17;

    const DisplayGeometry designed = layOut(22, twelvePointMeasurements());
    const DisplayGeometry g = layOut(22, m);

    std::array<int, 4> captionGaps{};
    std::array<int, 4> fieldGaps{};
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.fields[i].width(), designed.fields[i].width());
        captionGaps[i] = g.captions[i].left() - (g.captions[i - 1].left() + g.captions[i - 1].width());
        fieldGaps[i] = g.fields[i].left() - (g.fields[i - 1].left() + g.fields[i - 1].width());
        EXPECT_GE(captionGaps[i], 17);
        EXPECT_EQ(fieldGaps[i], fieldGaps[1]) << "the gaps between the fields differ";
    }
    // The fields move no further apart than the nearest captions need.
    EXPECT_GT(fieldGaps[1], 12);
    EXPECT_EQ(*std::min_element(captionGaps.begin() + 1, captionGaps.end()), 17);
    EXPECT_GT(g.outer.width(), designed.outer.width());
    EXPECT_EQ(g.buttonLefts[0], g.outer.width() - 24);
}

// At 192 dpi without the toolkit's scaling every designed length doubles,
// and so does the whole window, where the fonts (in points) double too.
TEST(DisplayLayout, HighDpiScreenGetsTheDesignInProportion)
{
    const DisplayMeasurements at96 = twelvePointMeasurements();
    DisplayMeasurements at192 = at96;
    at192.scale = 2.0;
    for (int i = 0; i < 4; ++i) {
        at192.captionSizes[i] *= 2;
        at192.captionTops[i] *= 2;
        at192.fieldHeights[i] *= 2;
    }
    at192.edit1Left *= 2;
    at192.buttonWidths = {38, 38, 38};
    at192.buttonBottoms = {38, 76, 116};

    const DisplayGeometry one = layOut(12, at96);
    const DisplayGeometry two = layOut(12, at192);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(two.captions[i].size(), one.captions[i].size() * 2);
        EXPECT_EQ(two.captions[i].top(), one.captions[i].top() * 2);
        // Halving an odd width loses half a pixel at 96 dpi and none at 192.
        EXPECT_NEAR(two.captions[i].left(), one.captions[i].left() * 2, 1);
        EXPECT_EQ(two.fields[i], QRect(one.fields[i].topLeft() * 2, one.fields[i].size() * 2));
    }
    EXPECT_EQ(two.outer, one.outer * 2);
    EXPECT_EQ(two.client, one.client * 2);
    EXPECT_EQ(two.buttonLefts[0], one.buttonLefts[0] * 2);
    EXPECT_EQ(two.captionPointSize, 12);
    EXPECT_EQ(two.fieldPointSize, 14);

    // 144 dpi: each designed length to the nearest pixel.
    const FieldColumns c = fieldColumns(12, 9, 1.5);
    EXPECT_EQ(c.widths, (std::array<int, 4>{95, 53, 53, 53})); // 94.5 and 52.5
    EXPECT_EQ(c.H, 11);                                       // 10.5
    EXPECT_EQ(c.lefts, (std::array<int, 4>{9, 115, 179, 243}));
    EXPECT_EQ(scaledLength(28, 1.5), 42);
    EXPECT_EQ(scaledLength(19, 1.5), 29);
    EXPECT_EQ(scaledLength(19, 0.0), 19) << "a scale that is no scale counts as 1";
}

TEST(DisplayLayout, EachControlFollowsItsOwnMeasurements)
{
    DisplayMeasurements m = twelvePointMeasurements();
    m.captionSizes = {QSize(36, 20), QSize(43, 17), QSize(25, 25), QSize(28, 19)};
    m.captionTops = {1, 3, 0, 2};
    m.fieldHeights = {30, 40, 50, 60};
    m.edit1Left = 10;
    m.buttonWidths = {19, 25, 30};

    const DisplayGeometry g = layOut(12, m);

    EXPECT_EQ(g.fields[0].top(), 22);
    EXPECT_EQ(g.fields[1].top(), 21);
    EXPECT_EQ(g.fields[2].top(), 26);
    EXPECT_EQ(g.fields[3].top(), 22);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.captions[i].top(), m.captionTops[i]);
    EXPECT_EQ(g.fields[0].left(), 10);
    EXPECT_EQ(g.fields[3].left(), 164);
    // The height follows the day field alone, not the tallest field.
    EXPECT_EQ(g.outer, QSize(164 + 35 + 28, 22 + 30 + 28));
    EXPECT_EQ(g.buttonLefts, (std::array<int, 3>{203, 197, 192}));
}

// The client area is the outer size less the designed border and caption
// bar, widened and heightened where the button column would be cut.
TEST(DisplayLayout, ClientAreaHoldsTheButtonColumnWhole)
{
    struct Case {
        QSize outer;
        int columnRight, columnBottom;
        QSize expected;
    };
    const Case cases[] = {
        {QSize(241, 83), 0, 0, QSize(235, 58)},   // the designed window
        {QSize(223, 82), 218, 58, QSize(218, 58)}, // "B" would lose a pixel row
        {QSize(169, 67), 164, 58, QSize(164, 58)}, // "B" would be gone
        {QSize(358, 111), 353, 58, QSize(353, 86)},
        {QSize(0, 0), 0, 0, QSize(0, 0)},
        {QSize(kMaxLayoutExtent, kMaxLayoutExtent), kMaxLayoutExtent, 58,
         QSize(kMaxLayoutExtent, kMaxLayoutExtent - 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer.width() << "x" << c.outer.height());
        EXPECT_EQ(clientSize(c.outer, c.columnRight, c.columnBottom), c.expected);
    }

    DisplayMeasurements m = twelvePointMeasurements();
    m.buttonBottoms = {19, 70, 58};
    EXPECT_EQ(layOut(12, m).client, QSize(218, 70)) << "the lowest button bottom counts";
}

TEST(DisplayLayout, CaptionCentringTruncatesEachHalfTowardZero)
{
    struct Case {
        int fieldLeft, fieldWidth, captionWidth, expected;
    };
    const Case cases[] = {
        {6, 44, 24, 6 + 22 - 12},
        {56, 25, 24, 56 + 12 - 12},
        {56, 24, 29, 56 + 12 - 14},
        {86, 24, 17, 86 + 12 - 8}, // halving the difference would give 89
        {86, 25, 17, 86 + 12 - 8},
        {6, 25, 60, 6 + 12 - 30}, // a caption wider than its field
        {6, -5, 3, 6 - 2 - 1},    // flooring would give 2
        {0, 0, -3, 0 + 1},        // flooring would give 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fieldLeft << ", " << c.fieldWidth << ", " << c.captionWidth);
        EXPECT_EQ(captionLeft(c.fieldLeft, c.fieldWidth, c.captionWidth), c.expected);
    }
}

struct ColumnsCase {
    const char* name;
    int S;
    int E, H;
    std::array<int, 4> widths, lefts;
    int outerWidth;
};

const ColumnsCase columnsCases[] = {
    {"size_0", 0, 2, 1, {9, 5, 5, 5}, {6, 16, 22, 28}, 61},
    {"size_minus_1", -1, 1, 0, {4, 2, 2, 2}, {6, 10, 12, 14}, 44},
    // From here on the formula would give negative widths: the fields collapse.
    {"size_minus_3", -3, -1, 0, {0, 0, 0, 0}, {6, 6, 6, 6}, 34},
    {"size_minus_40", -40, -38, 0, {0, 0, 0, 0}, {6, 6, 6, 6}, 34},
    {"size_int_min", INT_MIN, INT_MIN + 2, 0, {0, 0, 0, 0}, {6, 6, 6, 6}, 34},
    {"size_int_max", INT_MAX, INT_MAX, kMaxLayoutExtent,
     {kMaxLayoutExtent, kMaxLayoutExtent, kMaxLayoutExtent, kMaxLayoutExtent},
     {6, kMaxLayoutExtent, kMaxLayoutExtent, kMaxLayoutExtent}, kMaxLayoutExtent},
};

class ColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(ColumnsTest, SizesOutsideTheFieldRangeGiveUsableGeometry)
{
    const ColumnsCase& c = GetParam();

    const FieldColumns columns = fieldColumns(c.S, 6);
    EXPECT_EQ(columns.E, c.E);
    EXPECT_EQ(columns.H, c.H);
    EXPECT_EQ(columns.widths, c.widths);
    EXPECT_EQ(columns.lefts, c.lefts);

    // Captions as narrow as such sizes make them, so that they never meet.
    const DisplayGeometry g = layOut(c.S, measurements({QSize(0, 20), QSize(0, 20), QSize(0, 20), QSize(0, 20)}, 32));
    EXPECT_EQ(g.outer, QSize(c.outerWidth, 82));
    EXPECT_EQ(g.buttonLefts[0], c.outerWidth - 24);
    for (const QRect& r : g.fields) {
        EXPECT_GE(r.width(), 0);
        EXPECT_GE(r.right() + 1, r.left());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ColumnsTest, ::testing::ValuesIn(columnsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
