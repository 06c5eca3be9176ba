// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/autostart_entry.h"

#include "core/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks how a countdown becomes a desktop entry that starts it at login: the quoting of its Exec
// line, the name of its file, and the writing, finding and removing of that file. The command goes
// through two layers of escaping, one for the quoted argument and one for the string value of the
// entry. File names are built from the countdown's name in lower case, so names that differ only
// in case share one entry.
struct ExecCase {
    const char* name;
    QStringList command;
    const char* exec;
};

// In a quoted argument a quote or dollar sign gets a backslash, which the string value then
// doubles: $ ends up behind two backslashes, and one backslash becomes two, then four. A percent
// sign is doubled because it starts a field code, but needs no quotes.
const ExecCase Execs[] = {
    {"plain_words", {"tempovane", "--profile", "Tea"}, "tempovane --profile Tea"},
    {"a_blank", {"tempovane", "--profile", "Green tea"}, "tempovane --profile \"Green tea\""},
    {"a_percent_sign", {"tempovane", "--profile", "100%"}, "tempovane --profile 100%%"},
    {"quotes_and_dollars", {"tempovane", "--profile", "say \"$5\""}, "tempovane --profile \"say \\\\\"\\\\$5\\\\\"\""},
    {"a_path_with_a_blank", {"/opt/my apps/tempovane", "--profile", "Tea"}, "\"/opt/my apps/tempovane\" --profile Tea"},
    {"a_backslash_in_the_path", {"/opt/a\\b/tempovane"}, "\"/opt/a\\\\\\\\b/tempovane\""},
    {"letters_beyond_ascii", {"tempovane", "--profile", "Zähler"}, "tempovane --profile Zähler"},
};

class ExecValue : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecValue, QuotesWhatTheFormatReserves)
{
    EXPECT_EQ(desktopExecValue(GetParam().command).toStdString(), GetParam().exec);
}

// The labels become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExecValue, testing::ValuesIn(Execs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutostartEntry, FileNamesAreOnePerCountdownAndPlain)
{
    EXPECT_EQ(autostartFileName("Tea"), QStringLiteral("tempovane-countdown-tea.desktop"));
    EXPECT_EQ(autostartFileName("TEA"), autostartFileName("tea"));
    // Other characters become an underscore and the hex of each UTF-8 byte: a blank gives _20, a
    // slash _2f, and ä its two bytes _c3_a4. A slash left as it is would name a subfolder.
    EXPECT_EQ(autostartFileName("Green tea/2"), QStringLiteral("tempovane-countdown-green_20tea_2f2.desktop"));
    EXPECT_EQ(autostartFileName("Zähler"), QStringLiteral("tempovane-countdown-z_c3_a4hler.desktop"));
}

TEST(AutostartEntry, IsWrittenIntoAFolderMadeForItAndRemoved)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/config/autostart");
    writeAutostartEntry(folder, "tempovane", "Tea", "Tea (Tempovane)");
    ASSERT_TRUE(hasAutostartEntry(folder, "tea"));
    QFile file(folder + "/tempovane-countdown-tea.desktop");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The line end belongs to each expected text, so an extra argument after Tea would fail the
    // check.
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Name=Tea (Tempovane)\n",
                             "Exec=tempovane --profile Tea\n"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    removeAutostartEntry(folder, "Tea");
    EXPECT_FALSE(hasAutostartEntry(folder, "Tea"));
    // Removing an entry that is already gone must pass without an error.
    removeAutostartEntry(folder, "Tea");
}

TEST(AutostartEntry, AFolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir dir;
    // A plain file where the folder should be stops its creation, even for root.
    QFile blocker(dir.path() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        writeAutostartEntry(blocker.fileName(), "tempovane", "Tea", "Tea");
        ADD_FAILURE() << "written";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String("tempovane-countdown-tea.desktop"))) << error.message().toStdString();
    }
}

} // namespace
