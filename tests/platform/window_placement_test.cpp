// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/settings_store.h"
#include "platform/window_placement.h"
#include "support/memory_registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks that a FormPlacement keeps a window's position as text values in a registry, here one
// held in memory, and puts it back. The order of calls matters: restore() reads the values and
// tells whether the window opens minimised, place() then moves the window, and a save writes
// nothing until restore() has run. A table of stored texts and resulting positions covers
// fallbacks, bad input and places off the screen. The last test takes placementWords() alone,
// which turns such a text into four numbers.
const QString Key = QStringLiteral("Software\\Brackenlume");
const QString Section = QStringLiteral("Tempovane");
const QString SectionPath = Key + QStringLiteral("\\Tempovane");

// The suffix of the value names kept for one screen size: "(800x800)" on a screen of 800 by 800.
QString screenSize()
{
    const QSize s = QGuiApplication::primaryScreen()->geometry().size();
    return QStringLiteral("(%1x%2)").arg(s.width()).arg(s.height());
}

// Rounded to a whole number, because the tests compare and store it as the text of an integer.
int ppi()
{
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

class WindowPlacementTest : public ::testing::Test {
protected:
    MemoryRegistry registry;

    std::unique_ptr<QWidget> makeWindow()
    {
        auto window = std::make_unique<QWidget>();
        // Cases that expect (183, 108) rely on this position: it is where the window stays when no
        // stored one is used. The client size of 235 x 58 gives the 241 x 83 frame the table
        // counts with.
        window->setGeometry(183, 108, 235, 58);
        return window;
    }
    // A missing value reads as "<absent>", so a failed check tells it from one stored empty.
    QString stored(const QString& name) { return registry.text(SectionPath, name).value_or(QStringLiteral("<absent>")); }
};

TEST_F(WindowPlacementTest, SavesEveryValueAsText)
{
    auto window = makeWindow();
    FormPlacement placement(*window, registry, Key, Section);
    placement.restore();
    window->move(40, 50);
    placement.save();

    const QRect frame = window->frameGeometry();
    // The right and bottom edges are left + width and top + height, one more than QRect::right()
    // and bottom() give. A frame at 40 that is 235 wide ends at 275, not 274.
    const QString norm = QStringLiteral("%1,%2,%3,%4")
                             .arg(frame.left()).arg(frame.top()).arg(frame.left() + frame.width()).arg(frame.top() + frame.height());
    EXPECT_EQ(stored("Flags"), "0");
    EXPECT_EQ(stored("ShowCmd"), "1");
    EXPECT_EQ(stored("PixelsPerInch"), QString::number(ppi()));
    EXPECT_EQ(stored("MinMaxPos" + screenSize()), "-1,-1,-1,-1");
    EXPECT_EQ(stored("MinMaxPos"), "-1,-1,-1,-1");
    EXPECT_EQ(stored("NormPos" + screenSize()), norm);
    EXPECT_EQ(stored("NormPos"), norm);
    EXPECT_EQ(stored("Visible"), "0");
    EXPECT_TRUE(norm.startsWith("40,50,"));
}

// Neither way of saving may create the key before a restore, or a window that never read its
// stored place would overwrite it.
TEST_F(WindowPlacementTest, NothingIsSavedBeforeARestore)
{
    auto window = makeWindow();
    FormPlacement placement(*window, registry, Key, Section);
    placement.save();
    placement.saveIfNotSaved();
    EXPECT_FALSE(registry.hasKey(SectionPath));
}

TEST_F(WindowPlacementTest, SaveOnDestructionMarksTheWindowVisible)
{
    auto window = makeWindow();
    FormPlacement placement(*window, registry, Key, Section);
    placement.restore();
    placement.saveIfNotSaved();
    EXPECT_EQ(stored("Visible"), "1");

    // The marker shows whether a second saveIfNotSaved() writes: if it did, "1" would replace the
    // "x".
    registry.setString(SectionPath, "Visible", "x");
    placement.saveIfNotSaved();
    EXPECT_EQ(stored("Visible"), "x");
}

TEST_F(WindowPlacementTest, RestoresThePositionAndKeepsTheSize)
{
    {
        // The first window and its placement are gone at the end of this block, so the second can
        // learn the position only from the registry.
        auto window = makeWindow();
        FormPlacement placement(*window, registry, Key, Section);
        placement.restore();
        window->move(70, 90);
        placement.save();
    }
    auto window = makeWindow();
    // Differs from the 235 x 58 the first window had when it was saved, so a restored size would
    // show.
    window->resize(300, 80);
    FormPlacement placement(*window, registry, Key, Section);
    EXPECT_FALSE(placement.restore());
    placement.place();
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(70, 90));
    EXPECT_EQ(window->size(), QSize(300, 80));
}

struct RestoreCase {
    // Also the name of the generated test, and "other_resolution" is looked up by this text in the
    // test body, so renaming that case changes what it does.
    const char* name;
    std::vector<std::pair<const char*, const char*>> values; // name suffix "@" means the screen-size name
    QPoint position;
    // What restore() is expected to return.
    bool minimised;
};

class RestoreCases : public WindowPlacementTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreCases, Restore)
{
    for (const auto& [name, text] : GetParam().values) {
        QString valueName = QString::fromLatin1(name);
        // "NormPos@" becomes "NormPos(800x800)" on an 800 x 800 screen.
        if (valueName.endsWith('@'))
            valueName = valueName.chopped(1) + screenSize();
        registry.setString(SectionPath, valueName, QString::fromLatin1(text));
    }
    // A matching resolution is stored for every case but "other_resolution", where 24 more makes
    // the stored 10,20 go unused and the window stay at (183, 108).
    registry.setString(SectionPath, "PixelsPerInch", QString::number(ppi()));
    if (QString::fromLatin1(GetParam().name) == "other_resolution")
        registry.setString(SectionPath, "PixelsPerInch", QString::number(ppi() + 24));

    auto window = makeWindow();
    FormPlacement placement(*window, registry, Key, Section);
    EXPECT_EQ(placement.restore(), GetParam().minimised);
    placement.place();
    EXPECT_EQ(window->pos(), GetParam().position);
}

// The pulled positions follow from the 241 x 83 frame on the 800 x 800 screen. At x = 780 only 20
// px would show, so the window moves to 800 - 241 = 559; at y = 790 it moves to 800 - 83 = 717. At
// x = -150, 91 px of the title bar still show and the window stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreCases,
    ::testing::Values(
        RestoreCase{"nothing_saved", {}, {183, 108}, false},
        RestoreCase{"plain_name", {{"NormPos", "10,20,245,78"}}, {10, 20}, false},
        RestoreCase{"screen_size_name_first", {{"NormPos@", "30,40,0,0"}, {"NormPos", "10,20,245,78"}}, {30, 40}, false},
        RestoreCase{"empty_screen_size_name_falls_back", {{"NormPos@", ""}, {"NormPos", "10,20,0,0"}}, {10, 20}, false},
        RestoreCase{"blanks_and_commas", {{"NormPos", " 11 , 22 ,33,44"}}, {11, 22}, false},
        RestoreCase{"bad_word_keeps_current_edge", {{"NormPos", "x,25,0,0"}}, {183, 25}, false},
        RestoreCase{"min_max_alone_keeps_the_window", {{"MinMaxPos", "-1,-1,-1,-1"}}, {183, 108}, false},
        RestoreCase{"other_resolution", {{"NormPos", "10,20,245,78"}}, {183, 108}, false},
        // The frame counts as the client area, 235 x 58, and the designed
        // border and caption bar: 241 x 83, on the 800 x 800 screen of the offscreen platform.
        RestoreCase{"off_every_screen", {{"NormPos", "-5000,-5000,0,0"}}, {0, 0}, false},
        RestoreCase{"title_bar_above_the_screen", {{"NormPos", "-1,-20,240,63"}}, {0, 0}, false},
        RestoreCase{"title_bar_partly_off_the_left", {{"NormPos", "-150,10,91,93"}}, {-150, 10}, false},
        RestoreCase{"title_bar_all_but_off_the_right", {{"NormPos", "780,10,1021,93"}}, {559, 10}, false},
        RestoreCase{"below_the_screen", {{"NormPos", "100,790,341,873"}}, {100, 717}, false},
        RestoreCase{"minimised", {{"NormPos", "10,20,0,0"}, {"ShowCmd", "2"}}, {10, 20}, true},
        RestoreCase{"minimised_6", {{"ShowCmd", "6"}}, {183, 108}, true},
        RestoreCase{"minimised_7", {{"ShowCmd", "7"}}, {183, 108}, true},
        RestoreCase{"maximised_opens_normal", {{"ShowCmd", "3"}}, {183, 108}, false},
        RestoreCase{"unknown_show_state", {{"ShowCmd", "x"}}, {183, 108}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout runs between the restore and the placing: the pull onto the
// screen takes the size the window ends up with, large or small.
TEST_F(WindowPlacementTest, PullsOntoTheScreenWithTheSizeLaidOut)
{
    // No PixelsPerInch is stored here, and the position is used all the same; otherwise the window
    // would stay at (183, 108).
    registry.setString(SectionPath, "NormPos", "1500,900,1723,963");
    for (const QSize client : {QSize(349, 78), QSize(150, 40)}) {
        auto window = makeWindow();
        FormPlacement placement(*window, registry, Key, Section);
        placement.restore();
        // Stands in for the layout. The 349 x 78 client has to end at (445, 697) and the 150 x 40
        // one at (644, 735); the stored rectangle, 223 x 63, would give neither.
        window->resize(client);
        placement.place();
        // 800 x 800 offscreen, the designed frame 6 px across and 25 down.
        EXPECT_EQ(window->pos(), QPoint(800 - client.width() - 6, 800 - client.height() - 25)) << client.width();
    }
}

TEST(PlacementWords, SplitsAtBlanksAndCommas)
{
    EXPECT_EQ(placementWords("1,2,3,4", {0, 0, 0, 0}), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(placementWords("1 2,,3  4", {0, 0, 0, 0}), (std::array<int, 4>{1, 2, 3, 4}));
    // A word that is no number still takes up its place: "a" leaves the second default, 8, and 3
    // stays third. The missing fourth word leaves 6.
    EXPECT_EQ(placementWords("1,a,3", {9, 8, 7, 6}), (std::array<int, 4>{1, 8, 3, 6}));
    EXPECT_EQ(placementWords("", {9, 8, 7, 6}), (std::array<int, 4>{9, 8, 7, 6}));
    // Separators at the start count for nothing, and words after the fourth are dropped.
    EXPECT_EQ(placementWords(" ,1, -2 ,3,4,5, ", {0, 0, 0, 0}), (std::array<int, 4>{1, -2, 3, 4}));
    EXPECT_EQ(placementWords(",,", {9, 8, 7, 6}), (std::array<int, 4>{9, 8, 7, 6}));
}

} // namespace
