// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/date_edit.h"

#include <QLocale>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tempovane;

namespace {

using Field = DateMaskLayout::Field;

// Checks a date field whose mask follows the locale's short date format. The first tests turn
// format strings into a field order, a separator and a year width; the next set dates and typed
// texts in several locales and read them back. Two-digit years are the delicate part: a typed one
// is placed in a century by the current year, while a date set in code must come back exactly.
// Today is therefore injected wherever a typed year is expanded.
const QDate NewYear2000(2000, 1, 1);

struct LayoutCase {
    const char* format;
    std::array<Field, 3> order;
    char separator;
    bool fourDigitYear;
};

class DateMaskLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DateMaskLayoutTest, FieldsFollowTheShortFormat)
{
    const LayoutCase& c = GetParam();
    // One format holds a letter outside ASCII as escaped bytes, so the strings are read as UTF-8.
    const DateMaskLayout layout = dateMaskLayoutFor(QString::fromUtf8(c.format));
    EXPECT_EQ(layout.order, c.order);
    EXPECT_EQ(layout.separator, QChar::fromLatin1(c.separator));
    EXPECT_EQ(layout.fourDigitYear, c.fourDigitYear);
}

constexpr std::array<Field, 3> DMY{Field::Day, Field::Month, Field::Year};
constexpr std::array<Field, 3> MDY{Field::Month, Field::Day, Field::Year};
constexpr std::array<Field, 3> YMD{Field::Year, Field::Month, Field::Day};

// The harder formats show what must be skipped: the blanks after the dots in "yy. M. d.", quoted
// text after the year, and a weekday name with its comma, which is neither the day field nor the
// separator. A month written as MMM still counts as the month field.
INSTANTIATE_TEST_SUITE_P(Formats, DateMaskLayoutTest,
                         ::testing::Values(LayoutCase{"dd.MM.yy", DMY, '.', false},
                                           LayoutCase{"M/d/yy", MDY, '/', false},
                                           LayoutCase{"dd/MM/yyyy", DMY, '/', true},
                                           LayoutCase{"yyyy-MM-dd", YMD, '-', true},
                                           LayoutCase{"d MMM yyyy", DMY, ' ', true},
                                           LayoutCase{"yy. M. d.", YMD, '.', false},
                                           LayoutCase{"d.MM.yy '\xd0\xb3'.", DMY, '.', false},
                                           LayoutCase{"dddd, d/M/yy", DMY, '/', false}));

struct LocaleCase {
    const char* locale;
    const char* shown;  // 1 January 2000
};

class DateEditLocaleTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    DateEdit edit;

    void SetUp() override
    {
        edit.setLocale(QLocale(QString::fromLatin1(GetParam().locale)));
        // Fixes the century for two-digit years, so the results stay the same whatever the real
        // date.
        edit.setToday(QDate(2025, 6, 1));
    }
};

TEST_P(DateEditLocaleTest, ShowsTheDateInMaskFieldsAndReadsItBack)
{
    edit.setDate(NewYear2000);
    EXPECT_EQ(edit.displayText(), QString::fromLatin1(GetParam().shown));
    EXPECT_EQ(edit.date(), NewYear2000);
}

TEST_P(DateEditLocaleTest, ShownDateReadsBackExactlyWhateverTheYear)
{
    // A two-digit 99 typed in would mean 2099; the date given stays 1999.
    for (const QDate date : {QDate(1999, 12, 31), QDate(2000, 2, 29), QDate(2137, 7, 4)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        // The year 2137 shows as 37 where the mask has two digits, and 37 typed in 2025 would mean
        // 2037. The text alone therefore cannot give the date back; the field has to keep what it
        // was given.
        edit.setDate(date);
        EXPECT_EQ(edit.date(), date);
    }
}

TEST_P(DateEditLocaleTest, NoDateShowsTheBlankMaskAndReadsAsNone)
{
    edit.setDate(NewYear2000);
    // Clearing follows a real date, so digits left over from it would be seen.
    edit.setDate(QDate());
    const QString shown = edit.displayText();
    EXPECT_FALSE(std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); })) << shown.toStdString();
    // Blanks take the places of the digits and the separators stay, so the length does not change.
    EXPECT_EQ(shown.size(), QString::fromLatin1(GetParam().shown).size());
    EXPECT_FALSE(edit.date().isValid());
}

INSTANTIATE_TEST_SUITE_P(Locales, DateEditLocaleTest,
                         ::testing::Values(LocaleCase{"de_DE", "01.01.00"},
                                           LocaleCase{"en_US", " 1/ 1/00"},
                                           LocaleCase{"en_GB", "01/01/2000"},
                                           LocaleCase{"ja_JP", "2000/01/01"},
                                           LocaleCase{"C", " 1  1 2000"}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(DateEditMonthNames, CLocaleUsesMonthNames)
{
    // The month-name case rests on this format.
    EXPECT_TRUE(QLocale::c().dateFormat(QLocale::ShortFormat).contains(QStringLiteral("MMM")));
}

struct TypedCase {
    const char* locale;
    const char* typed;
    QDate expected;  // invalid: reads as no date
};

class DateEditTypedTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(DateEditTypedTest, TypedTextIsReadInMaskOrder)
{
    const TypedCase& c = GetParam();
    DateEdit edit;
    edit.setLocale(QLocale(QString::fromLatin1(c.locale)));
    edit.setToday(QDate(2025, 6, 1));
    // Starts from a valid date, so a text that reads as no date must really replace it, and a
    // wrong result cannot be mistaken for a field that was empty all along.
    edit.setDate(NewYear2000);
    edit.setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(edit.date(), c.expected) << edit.displayText().toStdString();
}

// A blank may stand for a leading zero, but a field left wholly blank gives no date, nor does a
// day the month lacks, such as 31 February or 29 February 2001. Two digits in a four-digit year
// field are expanded too: "05/06/10  " is 5 June 2010.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateEditTypedTest,
    ::testing::Values(TypedCase{"de_DE", "02.03.04", QDate(2004, 3, 2)},
                      TypedCase{"de_DE", "31.12.99", QDate(2099, 12, 31)},
                      TypedCase{"de_DE", " 2. 3.04", QDate(2004, 3, 2)},
                      TypedCase{"de_DE", "31.02.04", QDate()},
                      TypedCase{"de_DE", "  .  .  ", QDate()},
                      TypedCase{"de_DE", "02.  .04", QDate()},
                      TypedCase{"en_US", "12/ 5/07", QDate(2007, 12, 5)},
                      TypedCase{"en_GB", "05/06/2010", QDate(2010, 6, 5)},
                      TypedCase{"en_GB", "05/06/10  ", QDate(2010, 6, 5)},
                      TypedCase{"ja_JP", "1999/12/31", QDate(1999, 12, 31)},
                      TypedCase{"C", " 2  3 2001", QDate(2001, 3, 2)},
                      TypedCase{"C", "29  2 2001", QDate()}));

TEST(DateEditYears, TwoDigitYearsFallInThisCenturyOrTheNext)
{
    struct Case {
        int twoDigits;
        int currentYear;
        int year;
    };
    // The year is first taken in the current century and moves on by 100 when that lies 70 or more
    // years back. In 2080, 10 gives 2010, exactly 70 years back, and becomes 2110; 11 gives 2011,
    // 69 years back, and stays. A year ahead is kept, as 99 in 2025 gives 2099.
    const Case cases[] = {
        {0, 2025, 2000}, {99, 2025, 2099}, {25, 2025, 2025}, {10, 2080, 2110},
        {11, 2080, 2011}, {0, 2070, 2100}, {1, 2070, 2001}, {50, 1999, 1950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twoDigits << " in " << c.currentYear);
        EXPECT_EQ(expandTwoDigitYear(c.twoDigits, c.currentYear), c.year);
    }
}

TEST(DateEditYears, TypedTwoDigitYearUsesTheInjectedToday)
{
    DateEdit edit;
    edit.setLocale(QLocale(QStringLiteral("de_DE")));
    // With today in 2080, 05 would be 75 years back and so means 2105, while 11 is 69 years back
    // and stays 2011.
    edit.setToday(QDate(2080, 3, 1));
    edit.setText(QStringLiteral("01.01.05"));
    EXPECT_EQ(edit.date(), QDate(2105, 1, 1));
    edit.setText(QStringLiteral("01.01.11"));
    EXPECT_EQ(edit.date(), QDate(2011, 1, 1));
}

TEST(DateEditLocaleChange, NewLocaleShowsTheSameDate)
{
    DateEdit edit;
    edit.setLocale(QLocale(QStringLiteral("de_DE")));
    edit.setDate(QDate(1999, 12, 31));
    // The text on show holds only 99, so the date itself must be carried over to the new mask and
    // not read again from the old text.
    edit.setLocale(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(edit.displayText(), QStringLiteral("12/31/99"));
    EXPECT_EQ(edit.date(), QDate(1999, 12, 31));
}

TEST(DateEditButton, CalendarButtonIs20WideInsideTheRightEdge)
{
    DateEdit edit;
    edit.resize(121, 21);
    // Shown first so that the button has its place before its geometry is read.
    edit.show();
    const QRect button = edit.calendarButton()->geometry();
    EXPECT_EQ(button.width(), 20);
    // QRect::right() is the last column inside the button, so in a field 121 wide the gap at the
    // right is 120 minus it. That gap must equal the one above the button.
    EXPECT_EQ(edit.width() - 1 - button.right(), button.top()) << "inside the frame";
    // Top and bottom add up to the last row, 20 for a height of 21, just when the gaps above and
    // below are equal.
    EXPECT_EQ(button.top() + button.bottom(), edit.height() - 1);
}

} // namespace
