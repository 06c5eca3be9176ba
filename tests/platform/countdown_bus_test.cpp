// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/countdown_bus.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks the D-Bus name derived from a prefix, a settings file and a countdown's name. Equal
// countdowns of one settings file must get the same name, and a different countdown or file
// another one.
const QString Prefix = QStringLiteral("org.example.Tempovane");

TEST(CountdownBusName, IsOneValidNamePerCountdownAndSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/registry.reg");
    const QString tea = countdownBusName(Prefix, file, QStringLiteral("Tea"));
    // Elements of letters, digits and underscores, none starting with a digit.
    const QRegularExpression valid(QStringLiteral("^org\\.example\\.Tempovane\\.Countdown\\.c[0-9a-f]{32}$"));
    // The letter c before the 32 hex digits keeps the last element from starting with a digit.
    EXPECT_TRUE(valid.match(tea).hasMatch()) << tea.toStdString();
    EXPECT_EQ(countdownBusName(Prefix, file, QStringLiteral("TEA")), tea);
    // Two spellings of one path count as one file. Neither file is ever created here, so the name
    // cannot depend on its existence.
    EXPECT_EQ(countdownBusName(Prefix, dir.path() + QStringLiteral("/./registry.reg"), QStringLiteral("Tea")), tea);
    EXPECT_NE(countdownBusName(Prefix, file, QStringLiteral("Coffee")), tea);
    EXPECT_NE(countdownBusName(Prefix, dir.path() + QStringLiteral("/other.reg"), QStringLiteral("Tea")), tea);
    const QString odd = countdownBusName(Prefix, file, QString::fromUtf8("Zähler: 5 min \\ ☕"));
    EXPECT_TRUE(valid.match(odd).hasMatch()) << odd.toStdString();
}

} // namespace
