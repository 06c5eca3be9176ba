// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/stored_countdown.h"

#include "core/settings_store.h"
#include "tests/support/memory_registry.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace tempovane;
using namespace std::chrono_literals;

namespace {

const QString KeyPath = QStringLiteral("Software\\Brackenlume\\Tempovane\\Profiles\\Tea");
const QString DataPath = KeyPath + QStringLiteral("\\data");
const QString Section = QStringLiteral("data");

// The literals passed here end in Z. Qt reads ISO text without an offset as local time, and the
// result would then depend on the machine's time zone.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

// The quarter of a second is there so that an operation that drops or rounds the milliseconds
// gives a visibly different instant.
const QDateTime Now = utc("2027-01-03T20:00:00.250Z");
const QTimeZone Berlin("Europe/Berlin");

// Sets the fields directly instead of calling StoredCountdown::running(), so the expected values
// do not rest on the code under test.
StoredCountdown runningTo(const char* end, std::chrono::seconds length)
{
    StoredCountdown countdown;
    countdown.kind = StoredCountdown::Kind::Running;
    countdown.instant = utc(end);
    countdown.length = length;
    return countdown;
}

// The time left may be negative, for a countdown paused after its end.
StoredCountdown pausedWith(std::chrono::milliseconds remaining, std::chrono::seconds length)
{
    StoredCountdown countdown;
    countdown.kind = StoredCountdown::Kind::Paused;
    countdown.remaining = remaining;
    countdown.length = length;
    return countdown;
}

// The four values as they stand in the key: until, duration, ends, remaining.
struct Values {
    // Empty text and a null pointer mean different things here: with "" the value exists and is
    // empty, with nullptr store() leaves it out. A case that names only the first fields gets
    // empty text for the rest.
    const char* until = "";
    const char* duration = "";
    const char* ends = "";
    const char* remaining = "";
};

void store(MemoryRegistry& registry, const Values& values)
{
    const std::pair<const char*, const char*> named[] = {
        {"until", values.until}, {"duration", values.duration}, {"ends", values.ends}, {"remaining", values.remaining}};
    for (const auto& [name, text] : named) {
        if (text)
            registry.setString(DataPath, QString::fromLatin1(name), QString::fromLatin1(text));
    }
}

struct FormCase {
    const char* name;
    Values values;
    StoredCountdown countdown;
};

// Each form as it is written, and read back the same.
const FormCase Forms[] = {
    {"nothing", {}, StoredCountdown::fixed()},
    {"an_instant", {"2027-06-01T18:30:00+02:00"}, StoredCountdown::until(utc("2027-06-01T16:30:00Z"))},
    {"an_instant_in_winter", {"2027-01-10T09:00:00+01:00"}, StoredCountdown::until(utc("2027-01-10T08:00:00Z"))},
    {"an_instant_with_milliseconds", {"2027-06-01T18:30:00.125+02:00"},
     StoredCountdown::until(utc("2027-06-01T16:30:00.125Z"))},
    {"a_running_duration", {"", "300", "2027-01-03T21:05:00.250+01:00"}, runningTo("2027-01-03T20:05:00.250Z", 300s)},
    {"a_paused_duration", {"", "1500", "", "750500"}, pausedWith(750500ms, 1500s)},
    {"a_paused_duration_past_its_end", {"", "60", "", "-2000"}, pausedWith(-2000ms, 60s)},
};

// Both tests of this class run over Forms, one writing each countdown and one reading it, so a
// form counts as right only if both directions agree on the same four texts.
class StoredForms : public testing::TestWithParam<FormCase> {};

TEST_P(StoredForms, AreWrittenSo)
{
    MemoryRegistry registry;
    SettingsStore settings(registry, KeyPath);
    // The instant is written in the zone's local time with the offset valid on that day. 16:30 UTC
    // in June becomes 18:30+02:00, and 08:00 UTC in January becomes 09:00+01:00.
    writeStoredCountdown(settings, Section, GetParam().countdown, Berlin);
    settings.Close();
    const Values& values = GetParam().values;
    // All four values are compared, so those that a form does not use have to read as empty text.
    EXPECT_EQ(registry.text(DataPath, "until"), QString::fromLatin1(values.until));
    EXPECT_EQ(registry.text(DataPath, "duration"), QString::fromLatin1(values.duration));
    EXPECT_EQ(registry.text(DataPath, "ends"), QString::fromLatin1(values.ends));
    EXPECT_EQ(registry.text(DataPath, "remaining"), QString::fromLatin1(values.remaining));
}

// Puts the texts straight into a fresh registry and reads them through a store, so no writing code
// takes part in the result.
StoredCountdown readFrom(const Values& values)
{
    MemoryRegistry registry;
    store(registry, values);
    SettingsStore settings(registry, KeyPath);
    return readStoredCountdown(settings, Section);
}

TEST_P(StoredForms, AreReadSo)
{
    EXPECT_EQ(readFrom(GetParam().values), GetParam().countdown);
}

INSTANTIATE_TEST_SUITE_P(Forms, StoredForms, testing::ValuesIn(Forms),
                         [](const auto& info) { return std::string(info.param.name); });

// What other writers (an editor, an older copy) may leave, read as meant.
const FormCase Readings[] = {
    {"no_values_at_all", {nullptr, nullptr, nullptr, nullptr}, StoredCountdown::fixed()},
    {"an_instant_in_utc", {"2027-06-01T16:30:00Z"}, StoredCountdown::until(utc("2027-06-01T16:30:00Z"))},
    {"an_offset_without_a_colon", {"2027-06-01T18:30+0200"}, StoredCountdown::until(utc("2027-06-01T16:30:00Z"))},
    {"blanks_around", {" 2027-06-01T18:30:00+02:00 "}, StoredCountdown::until(utc("2027-06-01T16:30:00Z"))},
    {"a_duration_wins_over_an_instant", {"2027-06-01T18:30:00+02:00", "60", "2027-01-03T20:01:00Z"},
     runningTo("2027-01-03T20:01:00Z", 60s)},
};

// These forms are only read. Writing them back would not give the same texts: an offset without a
// colon, for example, would gain one. Where a duration and an instant are both present, the
// duration decides.
class StoredReadings : public testing::TestWithParam<FormCase> {};

TEST_P(StoredReadings, ReadAsMeant)
{
    EXPECT_EQ(readFrom(GetParam().values), GetParam().countdown);
}

INSTANTIATE_TEST_SUITE_P(Readings, StoredReadings, testing::ValuesIn(Readings),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    Values values;
    // The message has to name the value and quote its text, so that the user can find it in the
    // key.
    const char* named;  // what the message quotes
};

// A duration needs exactly one of "ends" and "remaining". With neither or with both, the message
// names "remaining", holding '' or '1000' in these cases. The duration that is too long,
// 8639914000 seconds, is 400 seconds more than 99999 days.
const DamageCase Damages[] = {
    {"an_instant_without_an_offset", {"2027-06-01T18:30:00"}, "'until' holds '2027-06-01T18:30:00'"},
    {"a_date_alone", {"2027-06-01"}, "'until' holds '2027-06-01'"},
    {"no_instant", {"soon"}, "'until' holds 'soon'"},
    {"a_duration_of_words", {"", "five minutes", "2027-01-03T20:05:00Z"}, "'duration' holds 'five minutes'"},
    {"a_duration_of_zero", {"", "0", "2027-01-03T20:05:00Z"}, "'duration' holds '0'"},
    {"a_duration_too_long", {"", "8639914000", "2027-01-03T20:05:00Z"}, "'duration' holds '8639914000'"},
    {"a_duration_without_its_state", {"", "300"}, "'remaining' holds ''"},
    {"a_duration_in_both_states", {"", "300", "2027-01-03T20:05:00Z", "1000"}, "'remaining' holds '1000'"},
    {"an_end_without_an_offset", {"", "300", "2027-01-03T20:05:00"}, "'ends' holds '2027-01-03T20:05:00'"},
    {"a_remaining_time_of_words", {"", "300", "", "half"}, "'remaining' holds 'half'"},
};

class StoredDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(StoredDamage, IsNamedAndLeftInPlace)
{
    MemoryRegistry registry;
    store(registry, GetParam().values);
    // Counted after the values are put in, so the comparison at the end covers only what reading
    // does.
    const int changes = registry.changeCount();
    SettingsStore settings(registry, KeyPath);
    try {
        readStoredCountdown(settings, Section);
        ADD_FAILURE() << "the damaged value was read";
    } catch (const AppError& error) {
        // Only the part about the value is looked for, which leaves the rest of the message free
        // to change.
        EXPECT_TRUE(error.message().contains(QString::fromLatin1(GetParam().named))) << error.message().toStdString();
    }
    // Closing comes before the second count, so that a write made on closing would show up too.
    // Damaged text must stay as it was found, neither corrected nor cleared.
    settings.Close();
    EXPECT_EQ(registry.changeCount(), changes);
}

INSTANTIATE_TEST_SUITE_P(Damages, StoredDamage, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredCountdownOperations, PauseKeepsTheTimeLeftAndResumeCountsOnFromIt)
{
    const StoredCountdown tea = StoredCountdown::running(300s, Now);
    // The countdown ends 300 s after Now. Pausing it 60.5 s in leaves 239.5 s, and the length
    // stays at 300 s for a later restart.
    const StoredCountdown held = paused(tea, Now.addMSecs(60500));
    EXPECT_EQ(held, pausedWith(239500ms, 300s));
    // Closed ten minutes while paused: the same time left.
    EXPECT_EQ(countedInstant(held, Now.addSecs(600)), Now.addSecs(600).addMSecs(239500));
    // Resuming turns the time left into an end again: 20:10:00.250 plus 239.5 s is 20:13:59.750.
    EXPECT_EQ(resumed(held, Now.addSecs(600)), runningTo("2027-01-03T20:13:59.750Z", 300s));
}

TEST(StoredCountdownOperations, RunningCountsInRealTime)
{
    const StoredCountdown tea = StoredCountdown::running(300s, Now);
    // The end stays where it was set, at 20:05:00.250, although it is asked for five minutes after
    // that. An end that has passed is not moved to the present.
    EXPECT_EQ(countedInstant(tea, Now.addSecs(600)), utc("2027-01-03T20:05:00.250Z"));
}

TEST(StoredCountdownOperations, RestartCountsTheFullLengthFromNow)
{
    const QDateTime later = Now.addSecs(100);
    EXPECT_EQ(restarted(StoredCountdown::running(300s, Now), later), StoredCountdown::running(300s, later));
    // Restarting a paused countdown also sets it running, and the 5 s it had left are dropped in
    // favour of the full 300 s.
    EXPECT_EQ(restarted(pausedWith(5000ms, 300s), later), StoredCountdown::running(300s, later));
}

TEST(StoredCountdownOperations, AMinuteMoreLeavesTheLengthAlone)
{
    // The added minute moves the end of a running countdown, from 20:05 to 20:06, but adds to the
    // time left of a paused one, from 5 s to 65 s. The length stays at 300 s in both, so a restart
    // does not include the extra minute.
    EXPECT_EQ(lengthened(StoredCountdown::running(300s, Now), 60s), runningTo("2027-01-03T20:06:00.250Z", 300s));
    EXPECT_EQ(lengthened(pausedWith(5000ms, 300s), 60s), pausedWith(65000ms, 300s));
}

// A countdown to a fixed instant has no length to count again and no time left to hold, so each of
// the four operations returns it unchanged.
TEST(StoredCountdownOperations, LeaveAnInstantAlone)
{
    const StoredCountdown launch = StoredCountdown::until(utc("2027-06-01T16:30:00Z"));
    EXPECT_EQ(paused(launch, Now), launch);
    EXPECT_EQ(resumed(launch, Now), launch);
    EXPECT_EQ(restarted(launch, Now), launch);
    EXPECT_EQ(lengthened(launch, 60s), launch);
    // The fixed kind carries no instant of its own, and the empty result tells the caller so.
    EXPECT_EQ(countedInstant(StoredCountdown::fixed(), Now), std::nullopt);
}

} // namespace
