// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/zero_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Covers running a command at zero: the environment it gets, the message when it cannot be
// started, and a real start of a script. runZeroCommand answers with an optional text, empty when
// the program started and a message otherwise, and the tests rest on that. They share one instant
// whose milliseconds and two-hour offset must both survive into the text handed to the command.
const QDateTime Zero(QDate(2027, 6, 1), QTime(18, 30, 5, 250), QTimeZone(2 * 3600));

TEST(ZeroCommandEnvironment, AddsTheTitleAndTheInstantToTheProgramsOwn)
{
    QProcessEnvironment base;
    base.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
    // An inherited title has to give way to the countdown's own, while PATH passes through
    // untouched.
    base.insert(QStringLiteral("TEMPOVANE_TITLE"), QStringLiteral("from elsewhere"));
    const QProcessEnvironment environment = zeroCommandEnvironment(base, QStringLiteral("Tea \"green\""), Zero);
    EXPECT_EQ(environment.value(QStringLiteral("PATH")), QStringLiteral("/usr/bin"));
    EXPECT_EQ(environment.value(QStringLiteral("TEMPOVANE_TITLE")), QStringLiteral("Tea \"green\""));
    EXPECT_EQ(environment.value(QStringLiteral("TEMPOVANE_TARGET")), QStringLiteral("2027-06-01T18:30:05.250+02:00"));
}

struct FailureCase {
    const char* name;
    QString command;
    QString message;  // a regular expression
};

class ZeroCommandFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ZeroCommandFailureTest, NamesTheCommandAndTheReason)
{
    const FailureCase& c = GetParam();
    const std::optional<QString> message = runZeroCommand(c.command, QStringLiteral("Tea"), Zero);
    // Stops here when there is no message, since the next line reads the optional's value.
    ASSERT_TRUE(message);
    EXPECT_TRUE(QRegularExpression(c.message).match(*message).hasMatch()) << message->toStdString();
}

// The system words its own reasons, so the first two patterns accept any text between the
// parentheses. A command of two quotes splits into an empty program name, and that reason is
// fixed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroCommandFailureTest,
    ::testing::Values(
        FailureCase{"no_such_program", "no-such-program-tempovane --now",
                    R"(^The command at zero could not be started: no-such-program-tempovane --now \(.+\)$)"},
        FailureCase{"not_a_program", "/etc/hostname",
                    R"(^The command at zero could not be started: /etc/hostname \(.+\)$)"},
        FailureCase{"only_quotes", "\"\"", R"(^The command at zero could not be started: "" \(it names no program\)$)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZeroCommand, StartsWithoutAShellAndWithItsEnvironment)
{
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tempovane zero-XXXXXX")));
    ASSERT_TRUE(folder.isValid());
    const QString script = folder.filePath(QStringLiteral("write env.sh"));
    const QString written = folder.filePath(QStringLiteral("written"));
    {
        // The block closes the file before the script is run, which flushes its text and leaves no
        // handle open for writing.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes to a side file and renames it, so the wait below cannot find the
        // result half written.
        file.write("#!/bin/sh\nprintf '%s|%s|%s' \"$TEMPOVANE_TITLE\" \"$TEMPOVANE_TARGET\" \"$2\" >\"$1.part\"\n"
                   "mv \"$1.part\" \"$1\"\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Double quotes hold a path with a blank together; the dollar and the
    // semicolon reach the program as they are, no shell reading them.
    const QString command = QStringLiteral("\"%1\" \"%2\" \"a $b; c\"").arg(script, written);
    ASSERT_FALSE(runZeroCommand(command, QStringLiteral("Tea"), Zero));
    // The command runs on its own, so the test polls for up to 250 times 20 ms, five seconds.
    for (int i = 0; i < 250 && !QFileInfo::exists(written); ++i)
        QThread::msleep(20);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Tea|2027-06-01T18:30:05.250+02:00|a $b; c"));
}

} // namespace
