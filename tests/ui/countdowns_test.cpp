// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdowns.h"

#include "core/settings_store.h"
#include "hive/registry_hive.h"
#include "platform/autostart_entry.h"
#include "support/memory_registry.h"
#include "ui/countdown_dialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tempovane;
using namespace std::chrono_literals;

namespace {

// Checks how countdowns are named, saved, listed, changed and deleted as registry profiles with
// their login entries. Countdowns turns a form into keys below this path, writes a login entry
// into a temporary folder when asked, and hands the profile's name to a starter that records it.
// Fixture runs one such object on an in-memory registry. TwoWindows runs two on separate hives
// over the same file, to show that one never brings back what the other has deleted.
const QString Profiles = QStringLiteral("Software\\Brackenlume\\Tempovane\\Profiles");
// Passed to make() as the current time, so a five-minute countdown must end at 18:05 UTC.
const QDateTime Now(QDate(2027, 6, 1), QTime(18, 0, 0), QTimeZone::utc());

class RecordingStarter : public CountdownStarter {
public:
    void start(const QString& profile) override { started << profile; }
    QStringList started;
};

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
struct NameCase {
    const char* name;
    const char* title;
    QStringList taken;
    const char* expected;
};

// Names are compared without regard to case and numbered from 2: with "tea" and "Tea 2" taken, the
// title "Tea" gives "Tea 3". A backslash separates registry keys, so it cannot stay in a name.
const NameCase Names[] = {
    {"the_title", "Tea", {}, "Tea"},
    {"numbered_when_taken", "Tea", {"tea", "Tea 2"}, "Tea 3"},
    {"no_backslash", "A\\B", {}, "A-B"},
    {"blanks_trimmed", "  Tea  ", {}, "Tea"},
    {"cut_to_a_names_length", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", {},
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
};

class ProfileName : public testing::TestWithParam<NameCase> {};

TEST_P(ProfileName, ComesFromTheTitle)
{
    EXPECT_EQ(profileNameFor(QString::fromUtf8(GetParam().title), GetParam().taken).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileName, testing::ValuesIn(Names),
                         [](const auto& info) { return std::string(info.param.name); });

// Each test gets an empty temporary folder for login entries, so none carries over. The countdowns
// come last, as they are built from the members above.
struct Fixture {
    MemoryRegistry registry;
    RecordingStarter starter;
    QTemporaryDir autostart;
    Countdowns countdowns{registry, starter, autostart.path(), QStringLiteral("tempovane")};
};

// Sets just the title, the length and the login choice; the form's other fields keep their
// defaults.
CountdownForm tea(std::chrono::seconds length, bool atLogin = false)
{
    CountdownForm form;
    form.title = QStringLiteral("Tea");
    form.length = length;
    form.startAtLogin = atLogin;
    return form;
}

TEST(Countdowns, AMadeCountdownIsKeptPlacedAndStarted)
{
    Fixture f;
    const QString name = f.countdowns.make(tea(5min, true), Now, WindowPlace{QRect(400, 100, 300, 150), 96});
    EXPECT_EQ(name, QStringLiteral("Tea"));
    EXPECT_EQ(f.starter.started, QStringList{"Tea"});
    EXPECT_EQ(f.registry.text(Profiles + "\\Tea\\data", "title"), QStringLiteral("Tea"));
    EXPECT_EQ(f.registry.text(Profiles + "\\Tea\\data", "duration"), QStringLiteral("300"));
    EXPECT_EQ(f.registry.text(Profiles + "\\Tea\\data", "ends"), QStringLiteral("2027-06-01T18:05:00Z"));
    // The place is saved by its edges: 400 + 300 = 700 for the right and 100 + 150 = 250 for the
    // bottom.
    EXPECT_EQ(f.registry.text(Profiles + "\\Tea", "NormPos"), QStringLiteral("400,100,700,250"));
    EXPECT_TRUE(f.countdowns.startsAtLogin(name));
    // The first countdown holds the name "Tea", so the same title gets the next free one.
    EXPECT_EQ(f.countdowns.make(tea(5min), Now, std::nullopt), QStringLiteral("Tea 2"));
}

TEST(Countdowns, TheLastFiveDurationsNewestFirst)
{
    Fixture f;
    // After 1, 2 and 3 the list is 3, 2, 1. Choosing 1 again moves it to the front instead of
    // adding it twice: 1, 3, 2. With 4, 5 and 6 before them only five are kept, and 2 drops off
    // the end.
    for (const auto length : {1min, 2min, 3min, 1min, 4min, 5min, 6min})
        f.countdowns.make(tea(length), Now, std::nullopt);
    EXPECT_EQ(f.countdowns.recentDurations(), QList<std::chrono::seconds>({6min, 5min, 4min, 1min, 3min}));
    EXPECT_EQ(f.registry.text(Profiles, "recent"), QStringLiteral("360,300,240,60,180"));
}

TEST(Countdowns, AreListedByTitleAndADeletedOneGoesWithItsLoginEntry)
{
    Fixture f;
    f.registry.setString(Profiles + "\\work\\data", "title", "Work");
    f.registry.setString(Profiles + "\\launch\\data", "title", "Launch");
    // A profile without a title is listed under its key's name. It comes before "Launch", so the
    // order ignores case: by character code the capital would sort first.
    f.registry.setString(Profiles + "\\bare", "NormPos", "1,2,3,4");
    f.countdowns.setStartAtLogin("launch", "Launch", true);
    EXPECT_EQ(f.countdowns.saved(), QList<SavedCountdown>({{"bare", "bare"}, {"launch", "Launch"}, {"work", "Work"}}));
    f.countdowns.remove("launch");
    EXPECT_FALSE(f.registry.hasKey(Profiles + "\\launch"));
    EXPECT_FALSE(f.countdowns.startsAtLogin("launch"));
    EXPECT_EQ(f.countdowns.saved(), QList<SavedCountdown>({{"bare", "bare"}, {"work", "Work"}}));
}

// Session settings list login entries by their name: it follows the title.
TEST(Countdowns, ARenamedCountdownsLoginEntryTakesTheNewTitle)
{
    Fixture f;
    const QString name = f.countdowns.make(tea(5min, true), Now, std::nullopt);
    CountdownForm renamed = tea(5min, true);
    renamed.title = QStringLiteral("Green tea");
    // The profile keeps its name when the title changes, so the entry's file is still found by the
    // old name while the Name line inside it shows the new title.
    f.countdowns.change(name, renamed, false);
    QFile entry(QDir(f.autostart.path()).filePath(autostartFileName(name)));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(entry.readAll()).contains(QStringLiteral("\nName=Green tea (Tempovane)\n")));
    // Changing the form with the login choice off removes the entry that the earlier changes had
    // kept.
    renamed.startAtLogin = false;
    f.countdowns.change(name, renamed, false);
    EXPECT_FALSE(f.countdowns.startsAtLogin(name));
}

// Each window is a process of its own with the file read into its memory.
// One that lists the countdowns, or offers the durations last chosen, and
// then saves its own settings must leave the file as the others made it.
struct TwoWindows {
    // The folder comes first, as the file's path is taken from it and both hives are opened on
    // that path.
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("registry.reg"));
    RegistryHive listing{file}, deleting{file};
    RecordingStarter starter;
    QTemporaryDir autostart;
    Countdowns listed{listing, starter, autostart.path(), QStringLiteral("tempovane")};
    Countdowns deleted{deleting, starter, autostart.path(), QStringLiteral("tempovane")};

    void saveListingWindow()
    {
        SettingsStore own(listing, QStringLiteral("Software\\Brackenlume\\Tempovane"));
        own.SaveText(QStringLiteral("data"), QStringLiteral("title"), QStringLiteral("Tempovane"));
        // Closed before the test looks at the file, so that a stale copy of the keys in this hive
        // would show up there.
        own.Close();
    }
    // A new hive for each question reads the file itself, not what either window holds in memory.
    bool onDisk(const QString& keyPath) { return RegistryHive(file).keyExists(keyPath); }
};

TEST(Countdowns, ACountdownListedInOneWindowAndDeletedInAnotherStaysDeleted)
{
    TwoWindows f;
    // Made after both hives were opened: the listing one must look at the file again to find the
    // countdown, and once more to lose it after the deletion.
    f.deleted.make(tea(5min), Now, std::nullopt);
    EXPECT_EQ(f.listed.saved(), QList<SavedCountdown>({{"Tea", "Tea"}}));
    f.deleted.remove(QStringLiteral("Tea"));
    EXPECT_TRUE(f.listed.saved().isEmpty());
    f.saveListingWindow();
    EXPECT_FALSE(f.onDisk(Profiles + "\\Tea"));
}

TEST(Countdowns, OfferingTheDurationsWritesNothing)
{
    TwoWindows f;
    // Asking for durations or countdowns that do not exist must not create the key, which the save
    // below would then carry into the file.
    EXPECT_TRUE(f.listed.recentDurations().isEmpty());
    EXPECT_TRUE(f.listed.saved().isEmpty());
    f.saveListingWindow();
    EXPECT_FALSE(f.onDisk(Profiles));
}

} // namespace
