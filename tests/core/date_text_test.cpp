// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/date_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tempovane;

namespace {

// One day number with its expected text in a locale with a decimal point and in one with a decimal
// comma.
struct DateTextCase {
    const char* name;
    TDateTime value;
    const char* dotText;
    const char* commaText;
};

// The fifteen digits are shared between both sides of the separator: 36526 uses five and leaves
// ten decimals, while 2958465 uses seven and leaves eight, so 86399/86400 (0.999988425...) ends as
// .99998843. Fixed notation runs from 0.00001 up to fifteen integer digits; 0.000001 and 1e15 are
// the first values here to take an exponent. Negative zero loses its sign.
const DateTextCase dateTextCases[] = {
    {"fixed_target", FixedTarget, "36526", "36526"},
    {"noon", 36526.5, "36526.5", "36526,5"},
    {"quarter_day", 36526.25, "36526.25", "36526,25"},
    {"zero", 0.0, "0", "0"},
    {"negative_zero", -0.0, "0", "0"},
    {"before_day_zero", -1.5, "-1.5", "-1,5"},
    // Fifteen significant digits, the last one rounded.
    {"third_of_a_day", 36526 + 1.0 / 3, "36526.3333333333", "36526,3333333333"},
    {"two_thirds_of_a_day", 36526 + 2.0 / 3, "36526.6666666667", "36526,6666666667"},
    {"one_second_past", 36526 + 1.0 / 86400, "36526.0000115741", "36526,0000115741"},
    {"binary_noise_rounded_away", 0.1 + 0.2, "0.3", "0,3"},
    {"last_second_of_9999", 2958465 + 86399.0 / 86400, "2958465.99998843", "2958465,99998843"},
    // Large values are never grouped.
    {"no_grouping", 1234567.5, "1234567.5", "1234567,5"},
    {"fifteen_integer_digits", 123456789012345.0, "123456789012345", "123456789012345"},
    {"small_fixed", 0.0001, "0.0001", "0,0001"},
    {"smallest_fixed", 0.00001, "0.00001", "0,00001"},
    // Magnitudes no day number reaches take an exponent.
    {"tiny", 0.000001, "1E-6", "1E-6"},
    {"tiny_with_fraction", -0.0000025, "-2.5E-6", "-2,5E-6"},
    {"huge", 1e15, "1E15", "1E15"},
    {"huge_with_fraction", 1.25e20, "1.25E20", "1,25E20"},
    {"largest", std::numeric_limits<double>::max(), "1.79769313486232E308", "1,79769313486232E308"},
};

class DateTextTest : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(DateTextTest, InDotAndCommaLocales)
{
    const DateTextCase& c = GetParam();
    EXPECT_EQ(DateToText(c.value, QLocale(QLocale::English, QLocale::UnitedStates)).toStdString(), c.dotText);
    EXPECT_EQ(DateToText(c.value, QLocale(QLocale::German, QLocale::Germany)).toStdString(), c.commaText);
}

// Each name becomes the suffix of a test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DateTextTest, ::testing::ValuesIn(dateTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DateText, UsesTheLocaleSeparatorButAsciiDigits)
{
    // The assertion stops the test if the locale's separator is a plain point, since the
    // comparison would then no longer show that the locale is used. The expected text takes the
    // separator from the locale itself, so it holds whichever character the locale data supplies,
    // while the digits must stay ASCII.
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    ASSERT_NE(arabic.decimalPoint(), ".");
    EXPECT_EQ(DateToText(36526.5, arabic), "36526" + arabic.decimalPoint() + "5");
}

} // namespace
