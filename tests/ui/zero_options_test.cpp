// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/command_line.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks how the command line turns into the options for what happens at zero, and how wrong uses
// of them are refused. Each test passes its arguments through this helper, which fixes the current
// time at 08:00 UTC on 1 June 2027 so that no result depends on the machine's clock or zone.
// Accepted lines are compared field by field with the expected options, refused ones by their
// exact text, and the help is searched for the parts it must mention.
CommandLine read(const QStringList& arguments)
{
    return readCommandLine(arguments, QDateTime(QDate(2027, 6, 1), QTime(8, 0), QTimeZone::utc()), QTimeZone::utc());
}

struct ZeroCase {
    const char* name;
    QStringList arguments;
    // A case names just the fields it changes; the rest keep the defaults of ZeroOptions, so an
    // empty pair of braces expects plain defaults.
    ZeroOptions atZero;
};

class ZeroOptionsTest : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroOptionsTest, SayWhatHappensAtZero)
{
    const ZeroCase& c = GetParam();
    const CommandLine commandLine = read(c.arguments);
    // A refusal explains itself in the text, so that is printed when the outcome is not Run.
    ASSERT_EQ(commandLine.outcome, CommandLine::Outcome::Run) << commandLine.text.toStdString();
    const ZeroOptions& given = commandLine.choice.atZero;
    EXPECT_EQ(given.sound, c.atZero.sound);
    EXPECT_EQ(given.command.value_or("(none)").toStdString(), c.atZero.command.value_or("(none)").toStdString());
    EXPECT_EQ(given.repeat, c.atZero.repeat);
}

// Blanks around a command are trimmed but quotes inside it stay, so "  touch done  " becomes
// "touch done" while the quoted title of notify-send is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroOptionsTest,
    ::testing::Values(
        ZeroCase{"nothing_given", {"--for", "25m"}, {}},
        ZeroCase{"no_sound", {"--until", "2027-06-02", "--no-sound"}, {.sound = false}},
        ZeroCase{"command_as_written", {"--for", "25m", "--command", "notify-send \"Tea is ready\""},
                 {.command = "notify-send \"Tea is ready\""}},
        ZeroCase{"command_joined_and_trimmed", {"--for=3s", "--command=  touch done  "}, {.command = "touch done"}},
        // For a profile: its command taken away.
        ZeroCase{"empty_command", {"--profile", "tea", "--command", ""}, {.command = ""}},
        ZeroCase{"repeat_of_a_duration", {"--for", "3s", "--repeat", "--no-sound"}, {.sound = false, .repeat = true}},
        // A profile alone may hold a duration of its own.
        ZeroCase{"profile_alone", {"--profile", "tea", "--repeat"}, {.repeat = true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QStringList arguments;
    const char* line;
};

class ZeroOptionsRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ZeroOptionsRefusalTest, SaysWhatIsExpected)
{
    const RefusalCase& c = GetParam();
    const CommandLine commandLine = read(c.arguments);
    // This check does not end the test, so a wrong outcome still shows the text it came with.
    EXPECT_EQ(commandLine.outcome, CommandLine::Outcome::Refuse);
    EXPECT_EQ(commandLine.text.toStdString(), c.line);
}

// Each of the three options needs a countdown to belong to. A repeat also needs a length to count
// again, so --until is refused with it, while --for is accepted above.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroOptionsRefusalTest,
    ::testing::Values(
        RefusalCase{"no_sound_without_a_countdown", {"--no-sound"},
                    "--no-sound without a countdown: expected --until, --for or --profile"},
        RefusalCase{"command_without_a_countdown", {"--command", "touch done"},
                    "--command without a countdown: expected --until, --for or --profile"},
        RefusalCase{"repeat_without_a_countdown", {"--repeat"},
                    "--repeat without a countdown: expected --until, --for or --profile"},
        RefusalCase{"repeat_of_an_instant", {"--until", "2027-06-02", "--repeat"},
                    "--repeat with --until: expected --for, a duration to start again at each zero"},
        RefusalCase{"command_twice", {"--for", "3s", "--command", "a", "--command", "b"},
                    "--command given 2 times: expected it once"},
        RefusalCase{"command_without_its_value", {"--for", "3s", "--command"},
                    "'--command' without a value: expected a command to run at zero after it"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZeroOptionsHelp, TellsOfEachOption)
{
    const QString help = read({QStringLiteral("--help")}).text;
    // Looking for fragments leaves the wording and layout of the help free to change, as long as
    // the options and the two environment variables stay named.
    for (const char* part : {"--no-sound", "--command CMD", "TEMPOVANE_TITLE", "TEMPOVANE_TARGET", "--repeat",
                             "alarm-clock-elapsed", "Restart"})
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
}

} // namespace
