// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/color_combo_box.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks a combo box of named colours: its entries, how value and selection follow each other,
// when a pick is signalled, and what is painted. The fixture counts picked signals, so tests can
// tell a user's choice from a value set in code. The painting tests read single pixels, both from
// a grab of the closed box and from a list entry drawn through the box's own delegate, against a
// palette whose colours are known.
constexpr TColor Red = 0x0000FF;
constexpr TColor Lime = 0x00FF00;
// The low byte holds red: 0x0000FF is painted as QColor(255, 0, 0), so 0x000080 is a darker red.
constexpr TColor Maroon = 0x000080;

// Events go straight to the widget and are handled before the call returns, so results can be
// checked at once. The text matters for letters, which the box uses to search its entries.
void sendKey(QWidget& widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

// A palette whose roles are told apart at a glance in a pixel.
QPalette testPalette()
{
    QPalette palette;
    // Both groups get the same colours, so the pixels do not depend on whether the window is
    // active.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, QColor(0x12, 0x34, 0x56));
        palette.setColor(group, QPalette::Base, QColor(0xFA, 0xFA, 0xF0));
        palette.setColor(group, QPalette::Text, QColor(0x20, 0x20, 0x20));
        palette.setColor(group, QPalette::Highlight, QColor(0x30, 0x60, 0x90));
        palette.setColor(group, QPalette::HighlightedText, QColor(0xF0, 0xF0, 0xF0));
    }
    return palette;
}

class ColorComboBoxTest : public ::testing::Test {
protected:
    ColorComboBox box;
    int picks = 0;

    void SetUp() override
    {
        box.resize(121, 22);
        box.setPalette(testPalette());
        QObject::connect(&box, &ColorComboBox::picked, [this] { ++picks; });
    }
};

TEST_F(ColorComboBoxTest, HoldsTheSixteenPlainColoursInTableOrder)
{
    ASSERT_EQ(box.count(), 16);
    EXPECT_FALSE(box.isEditable());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Entries show the identifier without its first two letters.
        EXPECT_EQ(box.itemText(i), QString::fromLatin1(ColorIdentifiers[i].name).mid(2));
        box.setValue(ColorIdentifiers[i].value);
        EXPECT_EQ(box.currentIndex(), i);
        EXPECT_EQ(box.value(), ColorIdentifiers[i].value);
    }
    // The loop compares the box with the very table it is filled from, so these fixed names catch
    // a change in the table itself.
    EXPECT_EQ(box.itemText(0), QStringLiteral("Black"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("Maroon"));
    EXPECT_EQ(box.itemText(15), QStringLiteral("White"));
}

TEST_F(ColorComboBoxTest, StartsAtButtonFaceWithNothingSelected)
{
    ColorComboBox fresh;
    EXPECT_EQ(fresh.value(), clBtnFace);
    EXPECT_EQ(fresh.currentIndex(), -1);
    EXPECT_EQ(fresh.currentText(), QString());
}

TEST_F(ColorComboBoxTest, ValueNoEntryHoldsClearsTheSelection)
{
    box.setValue(Red);
    EXPECT_EQ(box.currentText(), QStringLiteral("Red"));
    for (TColor other : {clBtnFace, TColor(0x00123456), clNone}) {
        SCOPED_TRACE(other);
        // Selects an entry again in each round; without it, the second and third values would find
        // the selection already cleared.
        box.setValue(Red);
        box.setValue(other);
        EXPECT_EQ(box.currentIndex(), -1);
        EXPECT_EQ(box.value(), other);
    }
    EXPECT_EQ(picks, 0) << "setting the value is not a user pick";
}

TEST_F(ColorComboBoxTest, KeyboardMovesOfTheClosedBoxArePicks)
{
    // Lime follows Red in the list, so Down and Up move between them, and typing m jumps to
    // Maroon. Each move must signal once, with the new value already in place.
    box.setValue(Red);
    sendKey(box, Qt::Key_Down);
    EXPECT_EQ(box.value(), Lime);
    EXPECT_EQ(picks, 1);
    sendKey(box, Qt::Key_Up);
    EXPECT_EQ(box.value(), Red);
    EXPECT_EQ(picks, 2);
    sendKey(box, Qt::Key_M, QStringLiteral("m"));
    EXPECT_EQ(box.value(), Maroon);
    EXPECT_EQ(picks, 3);
}

TEST_F(ColorComboBoxTest, ClosedBoxShowsSwatchAndName)
{
    // The style says where the edit field lies, so the offsets below count from the field and not
    // from the frame, whose width varies by style.
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = false;
    option.frame = true;
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    const int y = field.center().y();
    const QColor outline = testPalette().color(QPalette::WindowText);

    box.setValue(Red);
    QImage shown = box.grab().toImage();
    // The swatch has its outline at offsets 2 and 23 and the colour between them; offset 24 is
    // already outside.
    EXPECT_EQ(shown.pixelColor(field.left() + 2, y), outline);
    EXPECT_EQ(shown.pixelColor(field.left() + 12, y), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(field.left() + 22, y), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(field.left() + 23, y), outline);
    EXPECT_NE(shown.pixelColor(field.left() + 24, y), outline);

    box.setValue(clBtnFace);
    shown = box.grab().toImage();
    EXPECT_NE(shown.pixelColor(field.left() + 12, y), QColor(255, 0, 0)) << "no selection, no swatch";
    EXPECT_NE(shown.pixelColor(field.left() + 2, y), outline);
}

// Builds on the box fixture, adding a way to draw one entry without opening the list.
class ColorListEntryTest : public ColorComboBoxTest {
protected:
    // Draws one list entry the way the drop-down list does.
    QImage paintEntry(int row, bool selected)
    {
        QImage image(120, 18, QImage::Format_ARGB32);
        // Magenta is not in the test palette, so any pixel the delegate leaves unpainted fails the
        // background checks.
        image.fill(Qt::magenta);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette = testPalette();
        option.font = box.font();
        option.fontMetrics = QFontMetrics(box.font());
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        QPainter painter(&image);
        box.itemDelegate()->paint(&painter, option, box.model()->index(row, 0));
        return image;
    }

    // Compares the full height of a column, so a background that stops short at the top or bottom
    // is noticed too.
    static bool columnIs(const QImage& image, int x, const QColor& color)
    {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != color)
                return false;
        return true;
    }
};

TEST_F(ColorListEntryTest, EntryHasSwatchFrom2To24AndNameFrom28)
{
    const QPalette palette = testPalette();
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "plain");
        const QImage image = paintEntry(9, selected);  // Red
        const QColor background = palette.color(selected ? QPalette::Highlight : QPalette::Base);
        const QColor outline = palette.color(QPalette::WindowText);
        // Halfway down, a row of pixels crosses the swatch's sides and filling but not its top or
        // bottom edge.
        const int y = image.height() / 2;
        EXPECT_TRUE(columnIs(image, 0, background));
        EXPECT_TRUE(columnIs(image, 1, background));
        EXPECT_EQ(image.pixelColor(2, y), outline);
        // Columns 3 to 22 are 20 pixels of colour, which with an outline on each side makes 22:
        // from 2 up to, but not including, 24.
        for (int x = 3; x <= 22; ++x)
            EXPECT_EQ(image.pixelColor(x, y), QColor(255, 0, 0)) << x;
        EXPECT_EQ(image.pixelColor(23, y), outline);
        for (int x = 24; x < 28; ++x)
            EXPECT_TRUE(columnIs(image, x, background)) << x;
        // Glyph shapes depend on the font, so it is enough that some column from 28 to 59 is not
        // plain background.
        bool nameDrawn = false;
        for (int x = 28; x < 60 && !nameDrawn; ++x)
            nameDrawn = !columnIs(image, x, background);
        EXPECT_TRUE(nameDrawn);
    }
}

} // namespace
