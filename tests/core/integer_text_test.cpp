// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/integer_text.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

struct IntegerCase {
    const char* name;
    // UTF-16 text lets a case hold a no-break space or digits of other scripts exactly as the
    // converter will see them.
    const char16_t* text;
    // An empty optional means that the whole text is refused. No number is taken from its readable
    // start, so "12abc" does not give 12.
    std::optional<std::int32_t> expected;
};

// Decimal text must fit the signed 32-bit range, while hex text gives the 32 bits themselves. So
// 2147483648 is refused, but $80000000 is the lowest integer and $FFFFFFFF is -1. Only significant
// hex digits count towards the limit of eight: $00000000FFFFFFFF has sixteen digits and still
// converts, $100000000 has nine significant ones and does not.
const IntegerCase integerCases[] = {
    {"decimal", u"12", 12},
    {"plus_sign", u"+5", 5},
    {"minus_sign", u"-5", -5},
    {"leading_zeros", u"007", 7},
    {"minus_zero", u"-0", 0},
    {"leading_spaces", u"   14", 14},
    {"space_before_dollar", u" $10", 16},
    {"int_max", u"2147483647", 2147483647},
    {"int_min", u"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"hex", u"$10", 16},
    {"hex_mixed_case", u"$aBcD", 0xABCD},
    {"hex_all_ones_is_negative", u"$FFFFFFFF", -1},
    {"hex_sign_bit_is_negative", u"$80000000", std::numeric_limits<std::int32_t>::min()},
    {"hex_leading_zeros_not_significant", u"$0000000012", 0x12},
    {"hex_eight_digits_after_zeros", u"$00000000FFFFFFFF", -1},
    {"hex_many_zeros", u"$000000000000", 0},

    {"empty", u"", std::nullopt},
    {"spaces_only", u"   ", std::nullopt},
    {"trailing_space", u"14 ", std::nullopt},
    {"trailing_letters", u"12abc", std::nullopt},
    {"space_after_sign", u"- 5", std::nullopt},
    {"two_signs", u"+-5", std::nullopt},
    {"sign_alone", u"-", std::nullopt},
    {"sign_before_dollar", u"-$5", std::nullopt},
    {"sign_after_dollar", u"$-5", std::nullopt},
    {"dollar_alone", u"$", std::nullopt},
    {"hex_nine_significant_digits", u"$100000000", std::nullopt},
    {"hex_bad_digit", u"$1G", std::nullopt},
    {"hex_digits_without_dollar", u"FF", std::nullopt},
    {"zero_x_is_not_an_integer_form", u"0x10", std::nullopt},
    {"int_max_plus_one", u"2147483648", std::nullopt},
    {"int_min_minus_one", u"-2147483649", std::nullopt},
    {"far_too_long", u"123456789012345678901234567890", std::nullopt},
    {"decimal_point", u"1.5", std::nullopt},
    // Blanks are spaces only.
    {"leading_tab", u"\t14", std::nullopt},
    {"leading_no_break_space", u"\u00A014", std::nullopt},
    // Digits of other scripts are not digits here.
    {"fullwidth_digits", u"\uFF11\uFF12", std::nullopt},
    {"arabic_indic_digits", u"\u0661\u0662", std::nullopt},
};

class IntegerTextTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextTest, Converts)
{
    const IntegerCase& c = GetParam();
    EXPECT_EQ(TextToInteger(QString::fromUtf16(c.text)), c.expected);
}

// The case name becomes part of the test's name, so each must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerTextTest, ::testing::ValuesIn(integerCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
