#include "core/display_layout.h"

#include <gtest/gtest.h>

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

TEST(DisplayLayout, WiderFaceMovesCaptionsAndTallerFieldsGrowTheWindowOnly)
{
    const DisplayGeometry narrow = layOut(12, twelvePointMeasurements());
    const DisplayGeometry wide =
        layOut(12, measurements({QSize(50, 22), QSize(61, 22), QSize(35, 22), QSize(39, 22)}, 36));

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wide.fields[i].left(), narrow.fields[i].left());
        EXPECT_EQ(wide.fields[i].width(), narrow.fields[i].width());
        EXPECT_LT(wide.captions[i].left(), narrow.captions[i].left());
        EXPECT_EQ(wide.fields[i].top(), 24);
    }
    EXPECT_EQ(wide.captions[0].left(), 6 + 31 - 25);
    EXPECT_EQ(wide.outer, QSize(223, 24 + 36 + 28));
    EXPECT_EQ(wide.buttonLefts, narrow.buttonLefts);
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

    const DisplayGeometry g = layOut(c.S, twelvePointMeasurements());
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
