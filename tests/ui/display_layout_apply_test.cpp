// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/field_pixels.h"
#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "ui/display_layout_apply.h"
#include "widgets/auto_size_label.h"
#include "widgets/design_scale.h"
#include "widgets/font_combo_box.h"
#include "widgets/font_height_field.h"
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

using namespace tempovane;

// Applies a font family and a size in points to the main window and checks where its captions,
// fields, buttons and edges end up. The fixture shows the program's windows on an in-memory
// registry. Its tests then call applyDisplayFamily and applyDisplaySize, or work the dialog's font
// list and size field, and read the geometry back from the controls. Designed lengths go through
// px(), so the same tables serve screens of different resolution, and two shared checks cover the
// rules that hold in every face.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// GoogleTest finds a printer by the namespace of its argument, so those for Qt's types stand in
// the global one, outside the anonymous namespace below.
void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

void PrintTo(const QSize& s, std::ostream* out)
{
    *out << s.width() << "x" << s.height();
}

namespace {

// Everything the layout leaves on the main window.
struct WindowGeometry {
    // The caption of column i is at 2 * i and its field at 2 * i + 1, with the buttons after all
    // four columns. The pixel sizes alternate in the same way.
    std::vector<QRect> rects;
    std::vector<int> pixelSizes;
    QSize client;
    bool operator==(const WindowGeometry&) const = default;
};

class DisplayLayoutApplyTest : public ::testing::Test {
protected:
    MemoryRegistry registry;
    // Declared before the two references below, which point into it.
    ProgramWindows windows{registry};
    TForm1& window = windows.window;
    TForm2& dialog = windows.dialog;

    void SetUp() override
    {
        // The first showing lays the window out by itself. It is done with here, so that it cannot
        // overwrite the size a test applies. An error message during it fails the test before its
        // body runs.
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(windows.errors.messages.isEmpty());
    }

    DisplayControls controls() const { return window.displayControls(); }
    QSize client() const { return window.size(); }

    // A point is 1/72 inch: at 96 dpi, 12 points are 16 pixels and 14 points, 18.67, round to 19.
    int pixelsFor(int points) const { return int(std::lround(points * window.logicalDpiY() / 72.0)); }
    // A designed length on this screen: twice as many pixels at 192 dpi
    // with the toolkit's scaling off.
    int px(int designed) const { return scaledToScreen(window, designed); }

    // A snapshot by value, which later layouts leave as it is, so that two of them can be compared
    // whole.
    WindowGeometry geometry() const
    {
        WindowGeometry g;
        for (int i = 0; i < 4; ++i) {
            g.rects.push_back(controls().captions[i]->geometry());
            g.rects.push_back(controls().fields[i]->geometry());
            g.pixelSizes.push_back(controls().captions[i]->font().pixelSize());
            g.pixelSizes.push_back(controls().fields[i]->font().pixelSize());
        }
        for (QPushButton* button : controls().buttons)
            g.rects.push_back(button->geometry());
        g.client = client();
        return g;
    }

    // Each caption centred over its field, both halves truncated, and each
    // field just below its caption.
    void expectCaptionsCentredOverFields() const
    {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const QRect caption = controls().captions[i]->geometry();
            const QRect field = controls().fields[i]->geometry();
            EXPECT_EQ(caption.size(), controls().captions[i]->textExtent());
            // Each half is cut to whole pixels before subtracting: a 60 px field and a 29 px
            // caption give 30 - 14 = 16. Halving the difference would give 15 and fail by a pixel.
            EXPECT_EQ(caption.left(), field.left() + field.width() / 2 - caption.width() / 2);
            EXPECT_EQ(caption.top(), px(1));
            EXPECT_EQ(field.top(), caption.top() + caption.height() + px(1));
        }
    }

    // Neighbouring captions at least a space apart, so that they read as
    // words, and no control cut by the window's edge or lying on a button.
    void expectCaptionsApartAndEverythingInside() const
    {
        // Measured in the captions' own font, so the least gap grows with the size.
        const int space = QFontMetrics(controls().captions[0]->font()).horizontalAdvance(QLatin1Char(' '));
        for (int i = 1; i < 4; ++i) {
            const QRect previous = controls().captions[i - 1]->geometry();
            // Left plus width is the first pixel after the caption; QRect::right() would be one
            // less.
            EXPECT_GE(controls().captions[i]->x() - (previous.left() + previous.width()), space)
                << controls().captions[i - 1]->text().toStdString() << " and " << controls().captions[i]->text().toStdString();
        }
        const DisplayControls all = controls();
        // Captions and fields share the checks below. The buttons stay out of this list, as each
        // would intersect itself.
        std::vector<QWidget*> shown(all.captions.begin(), all.captions.end());
        shown.insert(shown.end(), all.fields.begin(), all.fields.end());
        for (QWidget* widget : shown) {
            EXPECT_TRUE(window.rect().contains(widget->geometry())) << widget->objectName().toStdString() << " is cut";
            for (QPushButton* button : all.buttons)
                EXPECT_FALSE(widget->geometry().intersects(button->geometry()))
                    << widget->objectName().toStdString() << " lies on " << button->objectName().toStdString();
        }
        for (QPushButton* button : all.buttons)
            EXPECT_TRUE(window.rect().contains(button->geometry())) << button->objectName().toStdString() << " is cut";
    }
};

// Widths and lefts run from days to seconds. The columns follow from each other: at size 12 the
// day field ends at 6 + 63 = 69, and a gap of 7 puts the next at 76. The buttons start 4 px after
// the last field, 160 + 35 + 4 = 199, and the outer width is 24 more, 223.
struct SizeCase {
    int S;
    std::array<int, 4> widths;
    std::array<int, 4> lefts;
    int outerWidth;
    int buttonLeft;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << "S = " << c.S;
}

// The designed geometry, which the design font's stand-in keeps; on a
// 192 dpi screen with the toolkit's scaling off it is twice as large.
const SizeCase tellingSizes[] = {
    {8, {45, 25, 25, 25}, {6, 56, 86, 116}, 169, 145},
    {12, {63, 35, 35, 35}, {6, 76, 118, 160}, 223, 199},
    {22, {108, 60, 60, 60}, {6, 126, 198, 270}, 358, 334},
};

class TellingSizesTest : public DisplayLayoutApplyTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TellingSizesTest, FieldsCaptionsWindowAndButtonsFollowTheSize)
{
    const SizeCase& c = GetParam();
    // Taken before the layout, which must move the buttons sideways only: their heights on the
    // window and their sizes are compared with these.
    std::array<QRect, 3> buttonsBefore;
    for (int i = 0; i < 3; ++i)
        buttonsBefore[i] = controls().buttons[i]->geometry();

    applyDisplaySize(window, c.S);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls().fields[i]->width(), px(c.widths[i]));
        EXPECT_EQ(controls().fields[i]->x(), px(c.lefts[i]));
        EXPECT_EQ(controls().captions[i]->font().pixelSize(), pixelsFor(c.S));
        // The fields are set two points larger than the captions: for size 12 at 96 dpi, 19 pixels
        // against 16.
        EXPECT_EQ(controls().fields[i]->font().pixelSize(), pixelsFor(c.S + 2));
        EXPECT_EQ(controls().fields[i]->height(), FontHeightField::heightForFont(controls().fields[i]->font()));
    }
    expectCaptionsCentredOverFields();

    const QRect edit1 = controls().fields[0]->geometry();
    // The outer size less a 3 px border and a 19 px caption bar, grown to
    // hold the button column whole.
    const int outerHeight = edit1.top() + edit1.height() + px(28);
    // At 96 dpi the height comes to the fields' bottom edge plus 28 - 25 = 3 pixels, but never
    // less than the 58 that the buttons need.
    EXPECT_EQ(client(), QSize(px(c.outerWidth - 5), std::max(outerHeight - px(25), px(58))));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controls().buttons[i]->geometry(),
                  QRect(QPoint(px(c.buttonLeft), buttonsBefore[i].y()), buttonsBefore[i].size()));
        EXPECT_TRUE(window.rect().contains(controls().buttons[i]->geometry())) << "button " << i << " is cut";
    }
    // The limits must move along with the size: left at the old one, they would hold the window
    // there.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window stays fixed in size";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TellingSizesTest, ::testing::ValuesIn(tellingSizes),
                         [](const auto& info) { return "S" + std::to_string(info.param.S); });

TEST_F(DisplayLayoutApplyTest, LayingOutAgainGivesTheSameGeometry)
{
    applyDisplaySize(window, 12);
    const WindowGeometry first = geometry();
    applyDisplaySize(window, 12);
    EXPECT_EQ(geometry(), first);
    // A detour over a larger and a smaller size must leave no trace. A layout that worked from the
    // current positions, not from the size alone, would drift here.
    applyDisplaySize(window, 22);
    applyDisplaySize(window, 8);
    applyDisplaySize(window, 12);
    EXPECT_EQ(geometry(), first);
}

// One family, named as asked for and not as resolved, with the size in points to lay it out at.
struct FontCase {
    const char* family;
    int S;
};

void PrintTo(const FontCase& c, std::ostream* out)
{
    *out << c.family << " " << c.S;
}

class FontTableTest : public DisplayLayoutApplyTest, public ::testing::WithParamInterface<FontCase> {};

// Each field shows its widest number and its word while no target is set
// whole, in faces a Linux desktop offers first; the captions keep apart. The
// design font's stand-in keeps the designed columns.
TEST_P(FontTableTest, EveryFieldShowsItsWidestTextWhole)
{
    const FontCase& c = GetParam();
    const QString family = QString::fromLatin1(c.family);
    if (!QFontDatabase::hasFamily(family) && QFont::substitutes(family).isEmpty())
        GTEST_SKIP() << family.toStdString() << " is not installed";

    applyDisplayFamily(window, family);
    applyDisplaySize(window, c.S);

    // Hours stay within 23, and minutes and seconds within 59, so the minus sign makes the widest
    // number. The last text of each list is the field's part of the prompt "Press ? to Set".
    const std::array<QStringList, 4> texts{
        QStringList{"-99999", "-9845", "Press"}, QStringList{"-23", "-18", "?"}, QStringList{"-59", "-40", "to"},
        QStringList{"-59", "-58", "Set"}};
    for (int i = 0; i < 4; ++i) {
        FontHeightField& field = *controls().fields[i];
        for (const QString& text : texts[i]) {
            SCOPED_TRACE(text.toStdString());
            const auto [left, right] = inkInField(field, text).columns;
            // Both columns belong to the ink, hence the + 1. Ink narrower in the field than when
            // drawn freely means that part of the text was cut off.
            EXPECT_EQ(right - left + 1, freeInkWidth(field.font(), text)) << "cut in a field " << field.width() << " px wide";
            EXPECT_LT(right, field.width() - 1) << "runs into the frame";
        }
    }
    expectCaptionsCentredOverFields();
    expectCaptionsApartAndEverythingInside();

    // The design font and its stand-in keep the designed columns; without
    // the stand-in that part is reported skipped, not passed.
    if (family != QStringLiteral("MS Sans Serif") && family != QStringLiteral("Liberation Sans"))
        return;
    // QFontInfo names the face really drawn in, where the font itself would only repeat the family
    // asked for.
    if (QFontInfo(controls().fields[0]->font()).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "the design font's stand-in, Liberation Sans, is not installed: the designed columns are not checked";
    for (const SizeCase& designed : tellingSizes) {
        // The table is searched by size; 8, 12 and 22 each have one row in it.
        if (designed.S != c.S)
            continue;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(controls().fields[i]->width(), px(designed.widths[i]));
            EXPECT_EQ(controls().fields[i]->x(), px(designed.lefts[i]));
        }
        EXPECT_EQ(controls().buttons[0]->x(), px(designed.buttonLeft));
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, FontTableTest,
                         ::testing::ValuesIn([] {
                             // Seven families in three sizes give 21 cases, built when the suite
                             // is registered.
                             std::vector<FontCase> cases;
                             for (const char* family : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans",
                                                        "DejaVu Sans Mono", "Liberation Mono", "Nimbus Mono PS",
                                                        "DejaVu Serif"})
                                 for (int S : {8, 12, 22})
                                     cases.push_back({family, S});
                             return cases;
                         }()),
                         [](const auto& info) {
                             std::string name = info.param.family;
                             // Spaces are not allowed in a test's name: "DejaVu Sans" at 12
                             // becomes "DejaVu_Sans_12".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name + "_" + std::to_string(info.param.S);
                         });

// A registered substitute does not count here: the tests that compare two faces need the real
// widths of both.
bool installed(const QString& family)
{
    return QFontDatabase::families().contains(family);
}

// Two faces whose numbers fit the designed columns at size 12, "Hours" being
// wider in the second.
TEST_F(DisplayLayoutApplyTest, WiderFaceMovesTheCaptionsButNotTheColumns)
{
    const QString narrow = QStringLiteral("Liberation Serif");
    const QString wide = QStringLiteral("Liberation Sans");
    if (!installed(narrow) || !installed(wide))
        GTEST_SKIP() << "needs " << narrow.toStdString() << " and " << wide.toStdString();

    applyDisplayFamily(window, narrow);
    applyDisplaySize(window, 12);
    // Kept from the narrow face, as the second layout overwrites the controls' geometry.
    const WindowGeometry before = geometry();

    applyDisplayFamily(window, wide);
    applyDisplaySize(window, 12);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls().captions[i]->font().family(), wide);
        EXPECT_EQ(controls().fields[i]->font().family(), wide);
        // Odd entries are the fields: both faces must leave these at the designed columns.
        EXPECT_EQ(controls().fields[i]->x(), before.rects[2 * i + 1].x());
        EXPECT_EQ(controls().fields[i]->width(), before.rects[2 * i + 1].width());
    }
    expectCaptionsCentredOverFields();
    // "Hours" is wider in the wide face, so its caption starts further left.
    EXPECT_LT(controls().captions[1]->x(), before.rects[2].x());
    EXPECT_EQ(client().width(), px(218));
}

TEST_F(DisplayLayoutApplyTest, FontListPickSetsTheFaceAndLaysOut)
{
    const QString family = QStringLiteral("Liberation Serif");
    // Looked up in the dialog's own list, because a family missing there could not be picked.
    if (dialog.fontList().findText(family) < 0)
        GTEST_SKIP() << "needs " << family.toStdString();
    dialog.fontList().setText(family);
    dialog.sizeField().setValue(22);
    // Called directly after both controls are set: the handler reads the face and the size
    // together.
    dialog.fontcombobox1Click();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controls().captions[i]->font().family(), family);
        EXPECT_EQ(controls().fields[i]->font().family(), family);
    }
    // Size 22 has an outer width of 358, less 5.
    EXPECT_EQ(client().width(), px(353));

    // No selection leaves every face as it was, yet the window is laid out anew.
    dialog.fontList().setText(QString());
    // Makes sure that the list really holds no selection, without which the rest would prove
    // nothing.
    ASSERT_EQ(dialog.fontList().text(), QString());
    dialog.sizeField().setValue(8);
    dialog.fontcombobox1Click();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controls().captions[i]->font().family(), family);
        EXPECT_EQ(controls().fields[i]->font().family(), family);
    }
    // The width for size 8, 169 - 5, shows that the layout ran although no family was chosen.
    EXPECT_EQ(client().width(), px(164));
    EXPECT_EQ(controls().buttons[0]->x(), px(145));
    expectCaptionsCentredOverFields();
}

// Typed into the size field and not yet clamped: the day field is 454 px
// wide as designed, and the captions, far wider than their fields at that
// size, push the fields after them apart instead of running together.
TEST_F(DisplayLayoutApplyTest, TypedSizeBeyondTheRangeKeepsTheFieldWidthsAndTheCaptionsApart)
{
    applyDisplaySize(window, 99);
    // The widths are 4.5 and 2.5 times the field's size in points, cut to whole pixels: 101 * 4.5
    // = 454.5 gives 454 and 101 * 2.5 = 252.5 gives 252. At size 12 the same rule gives 63 and 35.
    const std::array<int, 4> widths{454, 252, 252, 252};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(controls().fields[i]->width(), px(widths[i]));
    // Only the first field's place is fixed. Those after it depend on how wide the captions are in
    // the face used, so they are checked by the rules below and not by numbers.
    EXPECT_EQ(controls().fields[0]->x(), px(6));
    expectCaptionsCentredOverFields();
    expectCaptionsApartAndEverythingInside();
}

TEST_F(DisplayLayoutApplyTest, EmptyFamilyChangesNoFont)
{
    // Copies of the fonts, caption and field in turn, so column i is found at 2 * i and 2 * i + 1.
    std::vector<QFont> before;
    for (int i = 0; i < 4; ++i) {
        before.push_back(controls().captions[i]->font());
        before.push_back(controls().fields[i]->font());
    }
    // An empty family means that nothing was picked. Passed on to the fonts, it would replace the
    // current face.
    applyDisplayFamily(window, QString());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controls().captions[i]->font(), before[2 * i]);
        EXPECT_EQ(controls().fields[i]->font(), before[2 * i + 1]);
    }
}

} // namespace
