// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/display_layout.h"
#include "support/field_pixels.h"
#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "ui/display_layout_apply.h"
#include "widgets/auto_size_label.h"
#include "widgets/design_scale.h"
#include "widgets/font_height_field.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace tempovane;

namespace {

// The design font, which the program asks for by name and the desktop
// substitutes.
const char* const DesignFamily = "MS Sans Serif";

struct MarginCase {
    const char* family;
    int S;
};

void PrintTo(const MarginCase& c, std::ostream* out)
{
    *out << c.family << " " << c.S;
}

// The white a field leaves on either side of its text, in pixels, as drawn:
// from the last column of the frame to the first column of ink, and from the
// last column of ink to the frame.
struct White {
    int before = -1;
    int after = -1;
};

// The columns of the empty field's middle row that show its base colour.
std::pair<int, int> interiorColumns(const QImage& empty, const QColor& base)
{
    const int y = empty.height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < empty.width(); ++x) {
        if (QColor(empty.pixel(x, y)) == base) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

White whiteAround(FontHeightField& field)
{
    const InkInField ink = inkInField(field, field.text());
    const auto [interiorLeft, interiorRight] = interiorColumns(ink.empty, field.palette().color(QPalette::Base));
    const auto [inkLeft, inkRight] = ink.columns;
    if (interiorLeft < 0 || inkLeft < 0)
        return {};
    return {inkLeft - interiorLeft, interiorRight - inkRight};
}

class FieldMarginsTest : public ::testing::TestWithParam<MarginCase> {
protected:
    MemoryRegistry registry;
    ProgramWindows windows{registry};
    TForm1& window = windows.window;

    void SetUp() override
    {
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(windows.errors.messages.isEmpty());
    }

    DisplayControls controls() const { return window.displayControls(); }

    // Shows the widest numbers through the tick: 99999 days, 23 hours, 59
    // minutes and 59 seconds past the target (in the year 2273).
    void showTheWidestNumbers()
    {
        windows.clock.set(QDateTime(QDate(2000, 1, 1).addDays(99999), QTime(23, 59, 59)));
        window.Timer1Timer();
        for (std::size_t i = 0; i < 4; ++i)
            ASSERT_EQ(controls().fields[i]->text(), QLatin1String(kWidestFieldNumbers[i]));
    }

    void layOutIn(const QString& family, int S)
    {
        applyDisplayFamily(window, family);
        applyDisplaySize(window, S);
    }

    bool designStandIn() const
    {
        return QFontInfo(controls().fields[0]->font())
                   .family()
                   .compare(QFont::substitute(QString::fromLatin1(DesignFamily)), Qt::CaseInsensitive)
            == 0;
    }
};

bool available(const QString& family)
{
    return QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty();
}

void expectEvenFieldGapsAndCaptionsApart(const DisplayControls& controls)
{
    const std::array<FontHeightField*, 4> fields = controls.fields;
    const int firstGap = fields[1]->x() - (fields[0]->x() + fields[0]->width());
    const int space = QFontMetrics(controls.captions[0]->font()).horizontalAdvance(QLatin1Char(' '));
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fields[i]->x() - (fields[i - 1]->x() + fields[i - 1]->width()), firstGap) << "uneven gaps";
        const QRect previous = controls.captions[i - 1]->geometry();
        EXPECT_GE(controls.captions[i]->x() - (previous.left() + previous.width()), space) << "captions run together";
    }
    EXPECT_LT(fields[3]->geometry().right(), controls.buttons[0]->x()) << "the last field lies on the buttons";
}

// The widest number of every field keeps on its right at least the white on
// its left, and at least the white the design font leaves before it; the
// fields stand evenly apart and the captions a space apart at least.
TEST_P(FieldMarginsTest, WidestNumbersKeepTheirMarginsOnBothSides)
{
    const MarginCase& c = GetParam();
    const QString family = QString::fromLatin1(c.family);
    if (!available(family))
        GTEST_SKIP() << c.family << " is not installed";

    layOutIn(QString::fromLatin1(DesignFamily), c.S);
    showTheWidestNumbers();
    std::array<int, 4> designWhite{};
    for (std::size_t i = 0; i < 4; ++i)
        designWhite[i] = whiteAround(*controls().fields[i]).before;

    layOutIn(family, c.S);
    showTheWidestNumbers();
    for (std::size_t i = 0; i < 4; ++i) {
        FontHeightField& field = *controls().fields[i];
        SCOPED_TRACE(field.text().toStdString());
        const White white = whiteAround(field);
        ASSERT_GE(white.before, 0) << "no ink or no white in the field";
        EXPECT_GE(white.after, white.before) << "in a field " << field.width() << " px wide";
        EXPECT_GE(white.after, designWhite[i]) << "less white than the design font leaves";
    }
    expectEvenFieldGapsAndCaptionsApart(controls());
}

INSTANTIATE_TEST_SUITE_P(Faces, FieldMarginsTest,
                         ::testing::ValuesIn([] {
                             std::vector<MarginCase> cases;
                             for (const char* family :
                                  {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "DejaVu Sans"})
                                 for (int S : {8, 9, 12, 16, 22})
                                     cases.push_back({family, S});
                             return cases;
                         }()),
                         [](const auto& info) {
                             std::string name = info.param.family;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name + "_" + std::to_string(info.param.S);
                         });

// The design font's stand-in shows every widest number whole in the
// designed columns, which it keeps; only at size 9 are they too narrow for
// some of its texts, which widen them.
class DesignFontTest : public FieldMarginsTest {};

TEST_P(DesignFontTest, KeepsTheDesignedColumnsWhereItsNumbersShowWhole)
{
    const int S = GetParam().S;
    layOutIn(QString::fromLatin1(DesignFamily), S);
    ASSERT_TRUE(designStandIn()) << "the design font's stand-in is not installed";
    showTheWidestNumbers();
    const FieldColumns designed = fieldColumns(S, scaledToScreen(window, 6), designScale(window));
    for (std::size_t i = 0; i < 4; ++i) {
        FontHeightField& field = *controls().fields[i];
        SCOPED_TRACE(field.text().toStdString());
        const White white = whiteAround(field);
        EXPECT_GE(white.before, 0) << "no ink or no white in the field";
        EXPECT_GE(white.after, 0) << "cut by the frame";
        if (S == 9)
            EXPECT_GE(field.width(), designed.widths[i]);
        else
            EXPECT_EQ(field.width(), designed.widths[i]);
    }
    expectEvenFieldGapsAndCaptionsApart(controls());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesignFontTest,
                         ::testing::Values(MarginCase{DesignFamily, 8}, MarginCase{DesignFamily, 9},
                                           MarginCase{DesignFamily, 12}, MarginCase{DesignFamily, 16},
                                           MarginCase{DesignFamily, 22}),
                         [](const auto& info) { return "S" + std::to_string(info.param.S); });

} // namespace
