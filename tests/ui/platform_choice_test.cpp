// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/platform_choice.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tempovane;

namespace {

// Tests two start-up choices by table: whether to run through xcb, and what becomes of the
// QT_XCB_NO_MITSHM variable. The first test hands shouldUseXcb() its platform, display, session
// and arguments as plain values, so it leaves the process environment alone. The second really
// sets or unsets the variable, lets a SharedMemoryDrawingChoice come and go, and then compares the
// program's environment with the one prepared for started programs.
struct ChoiceCase {
    const char* name;
    QByteArray qpaPlatform;
    QByteArray waylandDisplay;
    QByteArray sessionType;
    QStringList arguments;
    bool useXcb;
};

class PlatformChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PlatformChoiceTest, WaylandSessionsRunThroughXWaylandUnlessTheUserChose)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(shouldUseXcb(c.qpaPlatform, c.waylandDisplay, c.sessionType, c.arguments), c.useXcb);
}

// Either a Wayland display or a session type of "wayland" is enough for xcb, as the second and
// third cases show singly. A platform named by the user overrides both: with "wayland-0" set,
// {"-platform", "wayland"} gives false, while {"-style", "fusion"} still gives true.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformChoiceTest,
    ::testing::Values(ChoiceCase{"x11_session", "", "", "x11", {}, false},
                      ChoiceCase{"wayland_display", "", "wayland-0", "", {}, true},
                      ChoiceCase{"wayland_session_type", "", "", "wayland", {}, true},
                      ChoiceCase{"user_chose_by_environment", "wayland", "wayland-0", "wayland", {}, false},
                      ChoiceCase{"user_chose_by_argument", "", "wayland-0", "wayland", {"-platform", "wayland"}, false},
                      ChoiceCase{"user_chose_by_joined_argument", "", "wayland-0", "", {"--platform=wayland"}, false},
                      ChoiceCase{"other_arguments_do_not_count", "", "wayland-0", "", {"-style", "fusion"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawing choice stays in the program's environment, which nothing
// changes once the application's threads may read it; programs started from
// here do not inherit it. A value the user set is neither replaced nor
// removed, for the program or for what it starts.
struct DrawingChoiceCase {
    const char* name;
    // No value means the variable is unset at the start; an empty array means it is set but empty,
    // which still counts as the user's choice.
    std::optional<QByteArray> usersValue;
    // No value means the variable must be absent from the environment of started programs.
    std::optional<QString> startedProgramsValue;
};

class SharedMemoryDrawingChoiceTest : public ::testing::TestWithParam<DrawingChoiceCase> {};

TEST_P(SharedMemoryDrawingChoiceTest, StaysForTheProgramAndKeepsTheUsersOwn)
{
    const DrawingChoiceCase& c = GetParam();
    // The environment belongs to the whole test process, so the unset case has to clear the
    // variable actively.
    if (c.usersValue)
        qputenv("QT_XCB_NO_MITSHM", *c.usersValue);
    else
        qunsetenv("QT_XCB_NO_MITSHM");
    {
        // The inner scope destroys the choice before the checks below, which shows that the
        // variable outlives the object.
        const SharedMemoryDrawingChoice choice;
        EXPECT_TRUE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    }
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) << "the environment is left as the application found it";
    if (c.usersValue) {
        EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), *c.usersValue);
    }
    // Built after the choice is gone, so telling the program's own value from the user's cannot
    // depend on that object still being alive.
    const QProcessEnvironment started = startedProgramEnvironment(QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(started.contains(QStringLiteral("QT_XCB_NO_MITSHM")), c.startedProgramsValue.has_value());
    if (c.startedProgramsValue) {
        EXPECT_EQ(started.value(QStringLiteral("QT_XCB_NO_MITSHM")).toStdString(), c.startedProgramsValue->toStdString());
    }
    // PATH stands for the unrelated variables, which have to pass through unchanged.
    EXPECT_EQ(started.value(QStringLiteral("PATH")), QString::fromLocal8Bit(qgetenv("PATH")));
    // Keeps the value from leaking into later tests of the same process.
    qunsetenv("QT_XCB_NO_MITSHM");
}

// In "programs_own" the variable is set for the program yet missing for started ones. In
// "users_zero" the "0" reaches both, so the value itself does not decide whether it is passed on.
INSTANTIATE_TEST_SUITE_P(Cases, SharedMemoryDrawingChoiceTest,
                         ::testing::Values(DrawingChoiceCase{"programs_own", std::nullopt, std::nullopt},
                                           DrawingChoiceCase{"users_one", "1", QStringLiteral("1")},
                                           DrawingChoiceCase{"users_zero", "0", QStringLiteral("0")},
                                           DrawingChoiceCase{"users_empty", "", QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
