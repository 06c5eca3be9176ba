// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/zero_choice.h"

#include "core/app_error.h"
#include "core/settings_store.h"
#include "tests/support/memory_registry.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks how the choice of what happens when a countdown reaches zero is kept as three text values
// in a settings key, and how options change parts of it. The read tests put raw text straight into
// an in-memory registry, then read it through a settings store opened on the parent key, with the
// section naming the subkey. The write tests go the other way and look at the raw text that
// results. Each test builds its own registry, so no stored value passes from one to another.
const QString KeyPath = QStringLiteral("Software\\Brackenlume\\Tempovane\\Profiles\\Tea");
const QString DataPath = KeyPath + QStringLiteral("\\data");
const QString Section = QStringLiteral("data");

// The three values as they stand in the key; null: absent.
struct Values {
    const char* sound = nullptr;
    const char* command = nullptr;
    const char* repeat = nullptr;
};

// Skips null members, so a case can tell an absent value from an empty one: {"1", nullptr, "0"}
// creates sound and repeat but no command.
void store(MemoryRegistry& registry, const Values& values)
{
    const std::pair<const char*, const char*> named[] = {
        {"sound", values.sound}, {"command", values.command}, {"repeat", values.repeat}};
    for (const auto& [name, text] : named) {
        if (text)
            registry.setString(DataPath, QString::fromLatin1(name), QString::fromUtf8(text));
    }
}

struct ReadCase {
    // Becomes the end of the test's name, so it must be unique in its suite and hold only ASCII
    // letters, digits and underscores.
    const char* name;
    Values stored;
    ZeroChoice read;
};

class ZeroChoiceReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ZeroChoiceReadTest, ReadsTheKeysValues)
{
    const ReadCase& c = GetParam();
    MemoryRegistry registry;
    store(registry, c.stored);
    SettingsStore settings(registry, KeyPath);
    const StoredZeroChoice stored = readZeroChoice(settings, Section);
    EXPECT_EQ(stored.choice, c.read);
    EXPECT_FALSE(stored.damage);
}

// Absent and empty values both give the defaults (sound on, no command, repeat off) without
// counting as damage. Blanks around a value are dropped, so " 0 " still turns the sound off.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroChoiceReadTest,
    ::testing::Values(
        ReadCase{"none_stored", {}, {true, "", false}},
        ReadCase{"empty_values", {"", "", ""}, {true, "", false}},
        ReadCase{"all_set", {"0", "notify-send \"Tea is ready\"", "1"}, {false, "notify-send \"Tea is ready\"", true}},
        ReadCase{"sound_on_repeat_off", {"1", nullptr, "0"}, {true, "", false}},
        ReadCase{"blanks_around", {" 0 ", "  touch done ", " 1"}, {false, "touch done", true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    Values stored;
    ZeroChoice read;
    const char* message;
};

class ZeroChoiceDamagedTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ZeroChoiceDamagedTest, IsReadAsItsDefaultAndNamed)
{
    const DamagedCase& c = GetParam();
    MemoryRegistry registry;
    store(registry, c.stored);
    SettingsStore settings(registry, KeyPath);
    const StoredZeroChoice stored = readZeroChoice(settings, Section);
    EXPECT_EQ(stored.choice, c.read);
    // With no damage reported, the comparison fails showing "(none)" instead of reading an empty
    // optional.
    EXPECT_EQ(stored.damage.value_or("(none)").toStdString(), c.message);
}

// Only the damaged value falls back: 'yes' gives sound on while the command and repeat keep what
// was stored, and '2' gives repeat off while sound stays off.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroChoiceDamagedTest,
    ::testing::Values(
        DamagedCase{"sound_as_a_word", {"yes", "touch done", "1"}, {true, "touch done", true},
                    "The countdown's value 'sound' holds 'yes', which is neither 1 (on) nor 0 (off); the countdown "
                    "takes it as on until it is set again"},
        DamagedCase{"repeat_as_a_number", {"0", nullptr, "2"}, {false, "", false},
                    "The countdown's value 'repeat' holds '2', which is neither 1 (on) nor 0 (off); the countdown "
                    "takes it as off until it is set again"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZeroChoiceWrite, WritesWhatReadsBack)
{
    MemoryRegistry registry;
    // Each part differs from its default, so a value that was not written would show on reading
    // back. The command's quotes and blank must survive unchanged.
    const ZeroChoice choice{false, QStringLiteral("paplay \"/tmp/a b.oga\""), true};
    {
        SettingsStore settings(registry, KeyPath);
        writeZeroChoice(settings, Section, choice);
        settings.Close();
    }
    EXPECT_EQ(registry.text(DataPath, QStringLiteral("sound")), QStringLiteral("0"));
    EXPECT_EQ(registry.text(DataPath, QStringLiteral("command")), QStringLiteral("paplay \"/tmp/a b.oga\""));
    EXPECT_EQ(registry.text(DataPath, QStringLiteral("repeat")), QStringLiteral("1"));
    SettingsStore settings(registry, KeyPath);
    EXPECT_EQ(readZeroChoice(settings, Section).choice, choice);
}

TEST(ZeroChoiceWrite, OptionsWriteOnlyWhatTheyGive)
{
    MemoryRegistry registry;
    // "maybe" is no valid repeat value, so finding it untouched afterwards shows that the options
    // are not written by reading the whole choice and storing it again, which would leave "0".
    store(registry, {"1", "touch done", "maybe"});
    {
        SettingsStore settings(registry, KeyPath);
        writeZeroOptions(settings, Section, {.sound = false});
        settings.Close();
    }
    EXPECT_EQ(registry.text(DataPath, QStringLiteral("sound")), QStringLiteral("0"));
    EXPECT_EQ(registry.text(DataPath, QStringLiteral("command")), QStringLiteral("touch done"));
    EXPECT_EQ(registry.text(DataPath, QStringLiteral("repeat")), QStringLiteral("maybe"));
}

TEST(ZeroChoiceOptions, GiveTheirPartsAndLeaveTheRest)
{
    const ZeroChoice stored{false, QStringLiteral("touch done"), true};
    EXPECT_EQ(withOptions(stored, {}), stored);
    // An empty command that is given clears the stored one, unlike a command left out, which keeps
    // it.
    EXPECT_EQ(withOptions(stored, {.command = QString()}), (ZeroChoice{false, QString(), true}));
    EXPECT_EQ(withOptions(ZeroChoice{}, {.sound = false, .repeat = true}), (ZeroChoice{false, QString(), true}));
}

} // namespace
