// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/font_combo_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QSet>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks the font list box against the installed fonts and against small fixed lists. The fixed
// lists go in through setFamilies and addFamily, and the outcome is read back as the entry names,
// the current text and index, and the number of picked signals. A recurring rule is that names are
// compared without regard to case, both for removing duplicates and for finding the selection.
// Changes made by code must leave the pick count alone, while keyboard moves raise it.
QStringList entries(const FontComboBox& box)
{
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names.append(box.itemText(i));
    return names;
}

// Only the press is sent. sendEvent delivers it before returning, so the caller can check the box
// at once.
void sendKey(QWidget& widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
}

class FontComboBoxTest : public ::testing::Test {
protected:
    FontComboBox box;
    int picks = 0;

    void SetUp() override
    {
        // Six names make four entries, as two pairs differ only in case.
        box.setFamilies({QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Beta"),
                         QStringLiteral("ALPHA"), QStringLiteral("beta"), QStringLiteral("Gamma")});
        // Connected after the list is filled, so the counter starts with the test's own actions.
        QObject::connect(&box, &FontComboBox::picked, [this] { ++picks; });
    }
};

TEST(FontComboBoxInstalled, ListsEveryInstalledFamilyOnceInOrder)
{
    FontComboBox box;
    EXPECT_FALSE(box.isEditable());
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.text(), QString());
    const QStringList families = QFontDatabase::families();
    QSet<QString> distinct;
    for (const QString& listed : families) {
        // The database names a family of several foundries once per foundry: "C059 [urw]".
        const QString family = listed.section(QStringLiteral(" ["), 0, 0);
        // Folding the case makes two spellings of one family count once, as the box must.
        distinct.insert(family.toCaseFolded());
        EXPECT_GE(box.findText(family, Qt::MatchFixedString), 0) << listed.toStdString();
    }
    // The lookups above show that no family is missing; the equal count shows that nothing else is
    // listed.
    EXPECT_EQ(box.count(), distinct.size());
    const QStringList names = entries(box);
    // Strictly less, so this proves the order and also that no two neighbours differ only in case.
    for (qsizetype i = 1; i < names.size(); ++i)
        EXPECT_LT(QString::compare(names[i - 1], names[i], Qt::CaseInsensitive), 0) << names[i].toStdString();
    for (const QString& name : names)
        EXPECT_FALSE(name.endsWith(u']')) << "no foundry shown: " << name.toStdString();
}

TEST(FontComboBoxFoundries, EachFamilyOnceWithoutItsFoundries)
{
    FontComboBox box;
    // The name ends where a space and an opening bracket meet: "Serif [a[b]" gives "Serif", while
    // "Closed] only]" has no such place and stays whole. "[x]" leaves no entry. Eleven names come
    // down to seven.
    box.setFamilies({QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [urw]"), QStringLiteral("D050000L [URW ]"),
                     QStringLiteral("Nimbus Sans [UKWN]"), QStringLiteral("nimbus sans"),
                     QStringLiteral("Nimbus Sans [urw]"), QStringLiteral("Noto [Sans]"), QStringLiteral("[x]"),
                     QStringLiteral("Serif [a[b]"), QStringLiteral("Odd]name [x]"), QStringLiteral("Closed] only]")});
    EXPECT_EQ(entries(box),
              (QStringList{"C059", "Closed] only]", "D050000L", "Nimbus Sans", "Noto", "Odd]name", "Serif"}));
    box.setText(QStringLiteral("C059"));
    EXPECT_EQ(box.text(), QStringLiteral("C059"));
}

TEST_F(FontComboBoxTest, NamesAreUniqueWithoutRegardToCaseAndSorted)
{
    // The first spelling given is the one kept: "alpha" came before "ALPHA", and "Beta" before
    // "beta".
    EXPECT_EQ(entries(box), (QStringList{"alpha", "Beta", "Gamma", "Zeta"}));
}

TEST_F(FontComboBoxTest, AddedFamilyTakesItsPlaceOnce)
{
    // Selected before the additions on purpose: "Aardvark" moves "Gamma" from index 2 to 3, so a
    // selection held by index would end on "Beta".
    box.setText(QStringLiteral("Gamma"));
    box.addFamily(QStringLiteral("MS Sans Serif"));
    box.addFamily(QStringLiteral("ms sans serif"));
    box.addFamily(QStringLiteral("Aardvark"));
    box.addFamily(QString());
    EXPECT_EQ(entries(box), (QStringList{"Aardvark", "alpha", "Beta", "Gamma", "MS Sans Serif", "Zeta"}));
    EXPECT_EQ(box.text(), QStringLiteral("Gamma")) << "the selection stays on its name";
    EXPECT_EQ(picks, 0);
}

TEST(FontComboBoxEmpty, AddingToAnEmptyListSelectsNothing)
{
    FontComboBox box;
    // A new box already lists the installed fonts, so it is emptied first. QComboBox by itself
    // makes the first item added to an empty list current, which must not show here.
    box.setFamilies({});
    box.addFamily(QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.text(), QString());
}

TEST_F(FontComboBoxTest, SetTextSelectsWithoutRegardToCaseOrClears)
{
    struct Case {
        const char* given;
        const char* text;
    };
    const Case cases[] = {
        {"beta", "Beta"}, {"GAMMA", "Gamma"}, {"Alpha", "alpha"}, {"Nope", ""}, {"", ""}, {"Bet", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Starting from "Zeta" makes a name that is not found, such as "Nope" or the mere
        // beginning "Bet", show that it clears the old selection.
        box.setText(QStringLiteral("Zeta"));
        box.setText(QString::fromLatin1(c.given));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(box.currentIndex() >= 0, *c.text != '\0');
    }
    EXPECT_EQ(picks, 0);
}

TEST_F(FontComboBoxTest, KeyboardMovesOfTheClosedBoxArePicks)
{
    box.setText(QStringLiteral("Beta"));
    sendKey(box, Qt::Key_Down);
    EXPECT_EQ(box.text(), QStringLiteral("Gamma"));
    // Typing a letter searches the entries, so "z" goes from "Gamma" to "Zeta". With the Down key
    // that makes two picks; the setText before them adds none.
    sendKey(box, Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(box.text(), QStringLiteral("Zeta"));
    EXPECT_EQ(picks, 2);
}

TEST_F(FontComboBoxTest, ReplacingTheFamiliesKeepsASurvivingSelection)
{
    box.setText(QStringLiteral("Gamma"));
    // The selection is found again by name and takes the new list's spelling.
    box.setFamilies({QStringLiteral("gamma"), QStringLiteral("Delta")});
    EXPECT_EQ(box.text(), QStringLiteral("gamma"));
    box.setFamilies({QStringLiteral("Delta")});
    EXPECT_EQ(box.text(), QString());
}

} // namespace
