/*
 * Checks two start-up decisions: whether to run through xcb, worked out from environment values
 * and arguments passed in as plain data, and how long a drawing variable stays in the process
 * environment. The first needs no real session; the second changes the real environment and so
 * clears up after itself.
 */
#include "ui/platform_choice.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

struct ChoiceCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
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

// Either Wayland sign alone is enough for xcb. A platform named in the environment or in an
// argument, separate or joined by an equals sign, overrides both signs.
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

// The drawing choice is in the environment only while the application
// connects: programs opened later must not inherit it, and a value the user
// set is neither replaced nor removed.
TEST(SharedMemoryDrawingChoice, IsSetForTheConnectionOnlyAndKeepsTheUsersOwn)
{
    // Cleared first, so that a value inherited from the shell running the tests cannot pass for
    // the user's.
    qunsetenv("QT_XCB_NO_MITSHM");
    SharedMemoryDrawingChoice ours;
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), "1");
    ours.applied();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));

    qputenv("QT_XCB_NO_MITSHM", "0");
    SharedMemoryDrawingChoice users;
    users.applied();
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), "0");
    // Later tests in this process would otherwise see the value.
    qunsetenv("QT_XCB_NO_MITSHM");
}

} // namespace
