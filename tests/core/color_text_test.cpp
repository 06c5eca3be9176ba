// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/color_text.h"

#include "core/app_error.h"

#include <gtest/gtest.h>

// Readable failure output for texts.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace tempovane;

namespace {

// Returns the message of the AppError that TextToColor throws for the text. If nothing is thrown,
// it records a non-fatal failure naming the colour and returns an empty string, so the caller's
// comparison with an expected message fails as well. Exceptions of other types pass through to the
// test framework.
QString failureOf(const QString& text)
{
    try {
        const TColor color = TextToColor(text);
        ADD_FAILURE() << "no failure for " << text.toStdString() << ", got " << color;
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

TEST(ColorText, EveryIdentifierBothWays)
{
    // Reading back by name and value holds only while the table has no two entries with the same
    // value or with names that differ just in case.
    for (const ColorIdentifier& entry : ColorIdentifiers) {
        const QString name = QString::fromLatin1(entry.name);
        EXPECT_EQ(ColorToText(entry.value), name);
        EXPECT_EQ(TextToColor(name), entry.value) << entry.name;
        EXPECT_EQ(TextToColor(name.toLower()), entry.value) << entry.name;
        EXPECT_EQ(TextToColor(name.toUpper()), entry.value) << entry.name;
    }
}

TEST(ColorText, OtherValuesAsEightUppercaseHexDigits)
{
    // None of these may be a value in ColorIdentifiers, or ColorToText would give its name
    // instead. 0x0000FE is one below the value of clRed, so a near match must still come out as
    // digits.
    const struct {
        TColor color;
        const char* text;
    } cases[] = {
        {0x123456, "$00123456"},
        {0x0000FE, "$000000FE"},
        {0xABCDEF, "$00ABCDEF"},
        {TColor(0x80000019), "$80000019"},
        {TColor(0xFFFFFFFF), "$FFFFFFFF"},
        {0x1FFFFFFE, "$1FFFFFFE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToText(c.color).toStdString(), c.text);
        EXPECT_EQ(TextToColor(ColorToText(c.color)), c.color) << c.text;
    }
}

TEST(ColorText, ReadsIdentifiersAndIntegerTexts)
{
    // A number may follow a blank, as in " 255", though an identifier may not. "-1" gives the same
    // colour as "$FFFFFFFF".
    const struct {
        const char* text;
        TColor color;
    } cases[] = {
        {"clred", 0x0000FF},
        {"CLRED", 0x0000FF},
        {"cLbTnFaCe", clBtnFace},
        {"255", 0x0000FF},
        {"$000000FF", 0x0000FF},
        {"$00FF0000", 0xFF0000},
        {" 255", 0x0000FF},
        {"-1", TColor(0xFFFFFFFF)},
        {"$8000000F", clBtnFace},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToColor(QString::fromLatin1(c.text)), c.color) << c.text;
}

TEST(ColorText, TextThatIsNeitherFailsWithTheText)
{
    // The message quotes the input unchanged, leading blank included. "$" marks hexadecimal, but
    // the "0x" prefix is refused.
    EXPECT_EQ(failureOf("red"), "'red' is not a valid integer value");
    EXPECT_EQ(failureOf(""), "'' is not a valid integer value");
    EXPECT_EQ(failureOf(" clRed"), "' clRed' is not a valid integer value");
    EXPECT_EQ(failureOf("0x10"), "'0x10' is not a valid integer value");
    // The text is data: format markers in it stay as they are.
    EXPECT_EQ(failureOf("%1 %s %d"), "'%1 %s %d' is not a valid integer value");
}

// U+212A lower-cases to "k" and U+0131 upper-cases to "I", so the two texts catch Unicode folding
// in either direction.
TEST(ColorText, OnlyAsciiLettersFoldWhenMatchingIdentifiers)
{
    // Unicode case rules would make these equal to clBlack and clWindow.
    EXPECT_EQ(failureOf(QString::fromUtf16(u"clBlac\u212A")),
              QString::fromUtf16(u"'clBlac\u212A' is not a valid integer value"));
    EXPECT_EQ(failureOf(QString::fromUtf16(u"clW\u0131ndow")),
              QString::fromUtf16(u"'clW\u0131ndow' is not a valid integer value"));
}

} // namespace
