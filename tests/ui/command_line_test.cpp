// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tempovane;

namespace {

// Checks how the arguments are read before a window exists: which X display Qt would open, whether
// the call is answered in text alone, and which target and profile a run gets or why it is
// refused. The first half passes platform and display settings as plain values, so the environment
// of the test plays no part. The second half goes through read, which fixes the current time and
// the zone, so relative durations and local times have one exact result. Tables of named cases
// feed the parameterised tests, and each outcome has a table or test of its own.
struct DisplayCase {
    const char* name;
    QByteArray qpaPlatform;
    QByteArray display;
    QStringList arguments;
    // Nothing means that no X display would be opened. An empty name is a different answer: X
    // would be used, but no display is named.
    std::optional<QByteArray> opened;
};

class X11DisplayToOpenTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(X11DisplayToOpenTest, IsTheDisplayQtWouldOpen)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(x11DisplayToOpen(c.qpaPlatform, c.display, c.arguments), c.opened);
}

// An empty platform counts as xcb here, options after a colon are ignored and only the first entry
// of a list decides. Arguments win over the two settings, with one dash or two and with the value
// joined or separate. A -display at the end without a value changes nothing, so ":3" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, X11DisplayToOpenTest,
    ::testing::Values(
        DisplayCase{"default_platform", "", ":3", {}, ":3"},
        DisplayCase{"display_not_set", "", "", {}, ""},
        DisplayCase{"xcb_with_options", "xcb:nograb", ":3", {}, ":3"},
        DisplayCase{"offscreen", "offscreen", "", {}, std::nullopt},
        DisplayCase{"first_of_a_list", "wayland;xcb", ":3", {}, std::nullopt},
        DisplayCase{"argument_over_environment", "xcb", ":3", {"-platform", "offscreen"}, std::nullopt},
        DisplayCase{"double_dash_argument", "offscreen", "", {"--platform", "xcb"}, ""},
        DisplayCase{"display_argument", "", ":3", {"-display", ":7"}, ":7"},
        DisplayCase{"joined_display_argument", "", "", {"--display=:7.0"}, ":7.0"},
        DisplayCase{"option_without_value", "", ":3", {"-display"}, ":3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text of an answer that needs no display, or nothing.
std::optional<QString> answerWithoutWindows(const QStringList& arguments)
{
    // The real time and UTC will do, as neither help nor the version depends on them. A refusal
    // gives nothing too, just as a run does.
    const CommandLine line = readCommandLine(arguments, QDateTime::currentDateTimeUtc(), QTimeZone::utc());
    return line.outcome == CommandLine::Outcome::Answer ? std::optional(line.text) : std::nullopt;
}

TEST(AnswerWithoutWindows, HelpAndVersionAreAnsweredAndNothingElse)
{
    const std::optional<QString> help = answerWithoutWindows({QStringLiteral("--help")});
    // Stops here without a text, because the next line dereferences it.
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->startsWith(QLatin1String("Usage: tempovane"))) << help->toStdString();
    EXPECT_EQ(answerWithoutWindows({QStringLiteral("-h")}), help);
    // The platform option and its value have to be skipped for --version to be found. The expected
    // text is joined by the preprocessor, so TEMPOVANE_VERSION must be a string literal.
    EXPECT_EQ(answerWithoutWindows({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")}),
              QStringLiteral("tempovane " TEMPOVANE_VERSION "\n"));
    // Neither an empty command line nor Qt's own options count as an answer; both go on to open a
    // window.
    EXPECT_FALSE(answerWithoutWindows({}));
    EXPECT_FALSE(answerWithoutWindows({QStringLiteral("-display"), QStringLiteral(":0")}));
}

} // namespace

namespace {

using Outcome = CommandLine::Outcome;

// 10:00 in Berlin, summer time.
const QDateTime Now(QDate(2027, 6, 1), QTime(8, 0, 0, 250), QTimeZone::utc());

// Dates without an offset are read in Berlin, two hours ahead of UTC at this Now. Durations count
// from Now with its 250 ms.
CommandLine read(const QStringList& arguments)
{
    return readCommandLine(arguments, Now, QTimeZone("Europe/Berlin"));
}

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

struct RunCase {
    const char* name;
    QStringList arguments;
    // Compared as an instant and written in UTC, so each case shows the conversion from local
    // time. Nothing stands for a run that was given no target.
    std::optional<QDateTime> target;
    QString profile;
};

class ChoiceTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ChoiceTest, IsReadFromTheArguments)
{
    const RunCase& c = GetParam();
    const CommandLine commandLine = read(c.arguments);
    // The choice is worth comparing only for a run; otherwise the test stops and prints the text
    // of the refusal.
    ASSERT_EQ(commandLine.outcome, Outcome::Run) << commandLine.text.toStdString();
    EXPECT_EQ(commandLine.choice.target, c.target);
    EXPECT_EQ(commandLine.choice.profile, c.profile);
}

// 18:30 without an offset is 16:30 UTC, while an explicit +01:00 overrides Berlin and gives 17:30.
// A date alone means local midnight, and in winter Berlin is one hour ahead, so 2000-01-01 becomes
// 23:00 UTC on the day before. --until has no milliseconds, but --for 90s keeps those of Now:
// 8:01:30.250. A billion seconds are 10^12 milliseconds, too many for 32 bits, so arithmetic in a
// narrow type would fail that case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceTest,
    ::testing::Values(
        RunCase{"nothing", {}, std::nullopt, {}},
        RunCase{"qt_options_alone", {"-platform", "xcb", "-display", ":7", "--reverse", "-style=fusion"}, std::nullopt, {}},
        RunCase{"until_local_time", {"--until", "2027-06-01 18:30"}, utc(2027, 6, 1, 16, 30), {}},
        RunCase{"until_joined_with_offset", {"--until=2027-06-01T18:30+01:00"}, utc(2027, 6, 1, 17, 30), {}},
        RunCase{"until_in_the_past", {"--until", "2000-01-01"}, utc(1999, 12, 31, 23, 0), {}},
        RunCase{"until_single_dash_among_qt_options", {"-platform", "offscreen", "-until", "2027-06-02"},
                utc(2027, 6, 1, 22, 0), {}},
        RunCase{"for_counts_from_now", {"--for", "90s"}, utc(2027, 6, 1, 8, 1, 30, 250), {}},
        RunCase{"for_as_a_clock", {"--for", "1:30:00"}, utc(2027, 6, 1, 9, 30, 0, 250), {}},
        RunCase{"for_a_billion_seconds", {"--for", "1000000000s"}, utc(2059, 2, 7, 9, 46, 40, 250), {}},
        RunCase{"profile", {"--profile", "work"}, std::nullopt, "work"},
        RunCase{"profile_and_target", {"--profile", "Launch [2027]", "--for", "2d"}, utc(2027, 6, 3, 8, 0, 0, 250),
                "Launch [2027]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QStringList arguments;
    // The whole text, compared for equality: a change to the wording of a message has to be made
    // here as well.
    const char* line;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, QuotesTheInputAndSaysWhatIsExpected)
{
    const RefusalCase& c = GetParam();
    const CommandLine commandLine = read(c.arguments);
    EXPECT_EQ(commandLine.outcome, Outcome::Refuse);
    EXPECT_EQ(commandLine.text.toStdString(), c.line);
    // Input is quoted back in the message, so its control characters must arrive escaped. As a
    // line break is one too, the text of a refusal also has none at its end, unlike that of the
    // version.
    for (const QChar character : commandLine.text)
        EXPECT_NE(character.category(), QChar::Other_Control) << "control character " << int(character.unicode());
}

// The limit of 99999 days is exclusive: 0099999d is exactly that, leading zeros aside, and is
// refused. Ten billion seconds come to about 115,740 days, and 2400 lies more than 130,000 days
// ahead. In quoted input a line break, carriage return and tab become \n, \r and \t, other control
// characters \x and their hexadecimal code, such as \x1b or \x9b. A backslash is quoted as it
// stands. An unknown option is quoted together with its joined value, and a repeated one is
// refused, not settled by taking the last.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"word_for_a_date", {"--until", "tomorrowish"},
                    "--until 'tomorrowish': expected a date, or a date and time, such as 2027-06-01, "
                    "'2027-06-01 18:30' or 2027-06-01T18:30+02:00"},
        RefusalCase{"no_such_day", {"--until", "2027-02-30"},
                    "--until '2027-02-30': expected a date, or a date and time, such as 2027-06-01, "
                    "'2027-06-01 18:30' or 2027-06-01T18:30+02:00"},
        RefusalCase{"beyond_the_days_field", {"--until", "2400-01-01"},
                    "--until '2400-01-01': expected an instant less than 99999 days from now"},
        RefusalCase{"unknown_unit", {"--for", "0x"},
                    "--for '0x': expected a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00"},
        RefusalCase{"zero_duration", {"--for=0s"},
                    "--for '0s': expected a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00"},
        RefusalCase{"backslash_in_profile", {"--profile", "a\\b"},
                    "--profile 'a\\b': expected a name of 1 to 64 printable characters without a backslash"},
        RefusalCase{"empty_profile", {"--profile="},
                    "--profile '': expected a name of 1 to 64 printable characters without a backslash"},
        RefusalCase{"unknown_option", {"--bogus"},
                    "unknown option '--bogus': expected --until WHEN, --for DURATION, --profile NAME, --help or "
                    "--version"},
        RefusalCase{"unknown_option_with_value", {"-platform", "xcb", "--colour=red"},
                    "unknown option '--colour=red': expected --until WHEN, --for DURATION, --profile NAME, --help or "
                    "--version"},
        RefusalCase{"value_missing", {"--until"},
                    "'--until' without a value: expected a date, or a date and time, such as 2027-06-01, "
                    "'2027-06-01 18:30' or 2027-06-01T18:30+02:00 after it"},
        RefusalCase{"word_without_option", {"2027-06-01"},
                    "unexpected argument '2027-06-01': expected options only, --until WHEN, --for DURATION, "
                    "--profile NAME, --help or --version"},
        RefusalCase{"until_and_for", {"--until", "2027-06-01", "--for", "5m"},
                    "--until and --for together: expected one of them"},
        RefusalCase{"ten_billion_seconds", {"--for", "10000000000s"},
                    "--for '10000000000s': expected a duration shorter than 99999 days"},
        RefusalCase{"the_farthest_in_days", {"--for", "0099999d"},
                    "--for '0099999d': expected a duration shorter than 99999 days"},
        RefusalCase{"line_break_in_a_date", {"--until", "2027-06-01\nX"},
                    "--until '2027-06-01\\nX': expected a date, or a date and time, such as 2027-06-01, "
                    "'2027-06-01 18:30' or 2027-06-01T18:30+02:00"},
        RefusalCase{"terminal_escape_in_profile", {"--profile", "a\x1b[2Jb\r"},
                    "--profile 'a\\x1b[2Jb\\r': expected a name of 1 to 64 printable characters without a backslash"},
        RefusalCase{"tab_and_c1_control_in_an_option", {QStringLiteral("--bo\tg\u009bus")},
                    "unknown option '--bo\\tg\\x9bus': expected --until WHEN, --for DURATION, --profile NAME, "
                    "--help or --version"},
        RefusalCase{"line_break_in_an_argument", {"2027\n06"},
                    "unexpected argument '2027\\n06': expected options only, --until WHEN, --for DURATION, "
                    "--profile NAME, --help or --version"},
        RefusalCase{"profile_twice", {"--profile", "a", "--profile", "b"}, "--profile given 2 times: expected it once"}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks for one example for each option that takes a value, so the rest of the help may be
// reworded freely. The last check puts --help behind a value that would be refused alone, so a
// reader that stopped at the first error would fail it.
TEST(ReadCommandLine, HelpNamesEveryOptionWithAnExample)
{
    const CommandLine commandLine = read({"--help"});
    ASSERT_EQ(commandLine.outcome, Outcome::Answer);
    for (const char* example : {"--until 2027-06-01", "--for 25m", "--profile work"})
        EXPECT_TRUE(commandLine.text.contains(QLatin1String(example))) << example;
    // Help is an answer even beside a bad value: the user asked how to write it.
    EXPECT_EQ(read({"--for", "0x", "--help"}).outcome, Outcome::Answer);
}

} // namespace
