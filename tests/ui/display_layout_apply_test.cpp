#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "ui/display_layout_apply.h"
#include "widgets/auto_size_label.h"
#include "widgets/font_combo_box.h"
#include "widgets/font_height_field.h"
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

using namespace tempovane;

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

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
    std::vector<QRect> rects;
    std::vector<int> pixelSizes;
    QSize client;
    bool operator==(const WindowGeometry&) const = default;
};

class DisplayLayoutApplyTest : public ::testing::Test {
protected:
    MemoryRegistry registry;
    ProgramWindows windows{registry};
    TForm1& window = windows.window;
    TForm2& dialog = windows.dialog;

    void SetUp() override
    {
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(windows.errors.messages.isEmpty());
    }

    DisplayControls controls() const { return window.displayControls(); }
    QSize client() const { return window.size(); }

    int pixelsFor(int points) const { return int(std::lround(points * window.logicalDpiY() / 72.0)); }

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
            EXPECT_EQ(caption.left(), field.left() + field.width() / 2 - caption.width() / 2);
            EXPECT_EQ(caption.top(), 1);
            EXPECT_EQ(field.top(), caption.top() + caption.height() + 1);
        }
    }
};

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

class TellingSizesTest : public DisplayLayoutApplyTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TellingSizesTest, FieldsCaptionsWindowAndButtonsFollowTheSize)
{
    const SizeCase& c = GetParam();
    std::array<QRect, 3> buttonsBefore;
    for (int i = 0; i < 3; ++i)
        buttonsBefore[i] = controls().buttons[i]->geometry();

    applyDisplaySize(window, c.S);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls().fields[i]->width(), c.widths[i]);
        EXPECT_EQ(controls().fields[i]->x(), c.lefts[i]);
        EXPECT_EQ(controls().captions[i]->font().pixelSize(), pixelsFor(c.S));
        EXPECT_EQ(controls().fields[i]->font().pixelSize(), pixelsFor(c.S + 2));
        EXPECT_EQ(controls().fields[i]->height(), FontHeightField::heightForFont(controls().fields[i]->font()));
    }
    expectCaptionsCentredOverFields();

    const QRect edit1 = controls().fields[0]->geometry();
    // The outer size less a 3 px border and a 19 px caption bar, grown to
    // hold the button column whole.
    const int outerHeight = edit1.top() + edit1.height() + 28;
    EXPECT_EQ(client(), QSize(c.outerWidth - 5, std::max(outerHeight - 25, 58)));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controls().buttons[i]->geometry(), QRect(QPoint(c.buttonLeft, buttonsBefore[i].y()), buttonsBefore[i].size()));
        EXPECT_TRUE(window.rect().contains(controls().buttons[i]->geometry())) << "button " << i << " is cut";
    }
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window stays fixed in size";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TellingSizesTest,
                         ::testing::Values(SizeCase{8, {45, 25, 25, 25}, {6, 56, 86, 116}, 169, 145},
                                           SizeCase{12, {63, 35, 35, 35}, {6, 76, 118, 160}, 223, 199},
                                           SizeCase{22, {108, 60, 60, 60}, {6, 126, 198, 270}, 358, 334},
                                           // Typed into the size field and not yet clamped.
                                           SizeCase{99, {454, 252, 252, 252}, {6, 510, 812, 1114}, 1394, 1370}),
                         [](const auto& info) { return "S" + std::to_string(info.param.S); });

TEST_F(DisplayLayoutApplyTest, LayingOutAgainGivesTheSameGeometry)
{
    applyDisplaySize(window, 12);
    const WindowGeometry first = geometry();
    applyDisplaySize(window, 12);
    EXPECT_EQ(geometry(), first);
    applyDisplaySize(window, 22);
    applyDisplaySize(window, 8);
    applyDisplaySize(window, 12);
    EXPECT_EQ(geometry(), first);
}

// The narrowest and widest installed faces, as "Hours" measures in them.
std::pair<QString, QString> narrowAndWideFamilies()
{
    QString narrow;
    QString wide;
    int narrowWidth = 0;
    int wideWidth = 0;
    for (const QString& family : QFontDatabase::families()) {
        QFont font(family);
        font.setPixelSize(16);
        const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Hours"));
        if (narrow.isEmpty() || width < narrowWidth) {
            narrow = family;
            narrowWidth = width;
        }
        if (wide.isEmpty() || width > wideWidth) {
            wide = family;
            wideWidth = width;
        }
    }
    if (narrowWidth + 4 > wideWidth)
        return {};
    return {narrow, wide};
}

TEST_F(DisplayLayoutApplyTest, WiderFaceMovesTheCaptionsButNotTheColumns)
{
    const auto [narrow, wide] = narrowAndWideFamilies();
    if (narrow.isEmpty())
        GTEST_SKIP() << "needs two installed faces of clearly different widths";

    applyDisplayFamily(window, narrow);
    applyDisplaySize(window, 12);
    const WindowGeometry before = geometry();

    applyDisplayFamily(window, wide);
    applyDisplaySize(window, 12);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls().captions[i]->font().family(), wide);
        EXPECT_EQ(controls().fields[i]->font().family(), wide);
        EXPECT_EQ(controls().fields[i]->x(), before.rects[2 * i + 1].x());
        EXPECT_EQ(controls().fields[i]->width(), before.rects[2 * i + 1].width());
    }
    expectCaptionsCentredOverFields();
    // "Hours" is wider in the wide face, so its caption starts further left.
    EXPECT_LT(controls().captions[1]->x(), before.rects[2].x());
    EXPECT_EQ(client().width(), 218);
}

TEST_F(DisplayLayoutApplyTest, FontListPickSetsTheFaceAndLaysOut)
{
    QString family;
    for (int i = 0; i < dialog.fontList().count() && family.isEmpty(); ++i) {
        const QString listed = dialog.fontList().itemText(i);
        if (listed.compare(controls().captions[0]->font().family(), Qt::CaseInsensitive) != 0)
            family = listed;
    }
    ASSERT_FALSE(family.isEmpty());
    dialog.fontList().setText(family);
    dialog.sizeField().setValue(22);
    dialog.fontcombobox1Click();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controls().captions[i]->font().family(), family);
        EXPECT_EQ(controls().fields[i]->font().family(), family);
    }
    EXPECT_EQ(client().width(), 353);

    // No selection leaves every face as it was, yet the window is laid out anew.
    dialog.fontList().setText(QString());
    ASSERT_EQ(dialog.fontList().text(), QString());
    dialog.sizeField().setValue(8);
    dialog.fontcombobox1Click();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controls().captions[i]->font().family(), family);
        EXPECT_EQ(controls().fields[i]->font().family(), family);
    }
    EXPECT_EQ(client().width(), 164);
    EXPECT_EQ(controls().buttons[0]->x(), 145);
    expectCaptionsCentredOverFields();
}

TEST_F(DisplayLayoutApplyTest, EmptyFamilyChangesNoFont)
{
    std::vector<QFont> before;
    for (int i = 0; i < 4; ++i) {
        before.push_back(controls().captions[i]->font());
        before.push_back(controls().fields[i]->font());
    }
    applyDisplayFamily(window, QString());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controls().captions[i]->font(), before[2 * i]);
        EXPECT_EQ(controls().fields[i]->font(), before[2 * i + 1]);
    }
}

} // namespace
