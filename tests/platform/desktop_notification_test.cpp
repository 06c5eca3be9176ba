// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/desktop_notification.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks which buttons a notice offers, given the capabilities the notification server reports and
// whether the countdown can be restarted, and that a new notification object does not listen yet.
// The expected lists alternate between an action's key and its label, as the desktop notification
// protocol wants them.
struct ActionsCase {
    const char* name;
    QStringList capabilities;
    bool restartable;
    QStringList actions;
};

class NoticeActionsTest : public ::testing::TestWithParam<ActionsCase> {};

TEST_P(NoticeActionsTest, FollowTheServersCapabilities)
{
    const ActionsCase& c = GetParam();
    EXPECT_EQ(DesktopNotification::actionsFor(c.capabilities, c.restartable), c.actions);
}

// Without the actions capability the list stays empty even for a restartable countdown; a server
// that gave no answer counts as having none.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeActionsTest,
    ::testing::Values(
        ActionsCase{"duration", {"body", "actions", "persistence"}, true, {"default", "Show", "restart", "Restart"}},
        ActionsCase{"instant", {"actions"}, false, {"default", "Show"}},
        ActionsCase{"server_without_actions", {"body", "body-markup"}, true, {}},
        ActionsCase{"no_answer", {}, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopNotification, ListensForNothingBeforeANotice)
{
    DesktopNotification notification(QStringLiteral("Tempovane"), QStringLiteral("tempovane"),
                                     QStringLiteral("org.example.Tempovane"));
    EXPECT_FALSE(notification.isListening());
}

} // namespace
