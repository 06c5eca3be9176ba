#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tempovane;

namespace {

struct DisplayCase {
    const char* name;
    QByteArray qpaPlatform;
    QByteArray display;
    QStringList arguments;
    std::optional<QByteArray> opened;
};

class X11DisplayToOpenTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(X11DisplayToOpenTest, IsTheDisplayQtWouldOpen)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(x11DisplayToOpen(c.qpaPlatform, c.display, c.arguments), c.opened);
}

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

TEST(AnswerWithoutWindows, HelpAndVersionAreAnsweredAndNothingElse)
{
    const std::optional<QString> help = answerWithoutWindows({QStringLiteral("--help")});
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->startsWith(QLatin1String("Usage: tempovane"))) << help->toStdString();
    EXPECT_EQ(answerWithoutWindows({QStringLiteral("-h")}), help);
    EXPECT_EQ(answerWithoutWindows({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")}),
              QStringLiteral("tempovane " TEMPOVANE_VERSION "\n"));
    EXPECT_FALSE(answerWithoutWindows({}));
    EXPECT_FALSE(answerWithoutWindows({QStringLiteral("-display"), QStringLiteral(":0")}));
}

} // namespace
