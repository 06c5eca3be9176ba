// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/app_error.h"
#include "core/settings_store.h"
#include "hive/registry_hive.h"
#include "support/hive_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tempovane;

namespace {

// Drives SettingsStore over a RegistryHive whose file lies in a temporary folder, and checks what
// reaches the disk and when. Saved values gather in the hive, where loads already see them, and go
// to the file together when the store closes. A second hive opened on the same path plays the next
// run of the program, so it knows only what was stored. The failure tests hold the lock, put a
// folder in the way or kill a writer, then check that the file is whole and, where the hive lives
// on, that it still stores the refused values later.
const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");

// The settings store over the hive file the program uses.
class SettingsOnHiveTest : public ::testing::Test {
protected:
    // The order of these three members matters: each initializer uses the one before it, and
    // destruction runs backwards, so the hive is gone before its folder is removed.
    QTemporaryDir home;
    // The folder tempovane does not exist yet. The first save has to make it, which the fsync
    // count and the checks that a load creates nothing rely on.
    QString file = home.filePath(QStringLiteral("tempovane/registry.reg"));
    RegistryHive hive{file};

    // Reads the bytes past the hive, so that kept changes do not show. A file that cannot be
    // opened gives an empty array, the same as an empty file.
    QByteArray onDisk() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SettingsOnHiveTest, SavedValuesAreWhatTheNextRunLoads)
{
    {
        SettingsStore store(hive, Key);
        // Quotes and backslashes have a meaning in the file's syntax, so this value comes back
        // intact only if writing and reading escape alike.
        store.SaveText("data", "title", "Millennium \"2000\" \\ party");
        store.SaveNumber("data", "fontsize", 16);
        store.Close();
    }
    RegistryHive nextRun(file);
    SettingsStore store(nextRun, Key);
    // Section and value names match whatever their case: DATA and Title find what was saved as
    // data and title.
    EXPECT_EQ(store.LoadText("DATA", "Title", "Tempovane"), QStringLiteral("Millennium \"2000\" \\ party"));
    EXPECT_EQ(store.LoadNumber("data", "fontsize", 12), 16);
    // A number is stored as quoted decimal text, not as a dword.
    EXPECT_TRUE(onDisk().contains("\"fontsize\"=\"16\""));
}

TEST_F(SettingsOnHiveTest, ASequenceIsStoredInOneReplacementAtCloseAndReadsSeeItBefore)
{
    // Some names are the beginning of others, such as NormPos and NormPos(1280x800). Each value
    // repeats its own name, so a mix-up between two of them would show.
    const QString names[] = {"Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos(1280x800)", "MinMaxPos",
                             "NormPos(1280x800)", "NormPos", "Visible"};
    {
        SettingsStore store(hive, Key);
        for (const QString& name : names)
            store.SaveText(QString(), name, name + "=1");
        EXPECT_EQ(store.LoadText(QString(), "NormPos", QString()), QStringLiteral("NormPos=1"));
        // Up to here the values live in the hive alone; the load above was answered from memory.
        EXPECT_EQ(hive.writeCounts().replacements, 0);
        EXPECT_FALSE(QFileInfo::exists(file));
        store.Close();
    }
    EXPECT_EQ(hive.writeCounts().replacements, 1);
    // The folder made for it, in its parent; the file; then its folder.
    EXPECT_EQ(hive.writeCounts().fsyncs, 3);
    {
        SettingsStore store(hive, Key);
        for (const QString& name : names)
            store.SaveText(QString(), name, name + "=2");
        store.Close();
    }
    // The second sequence changes all eight values and adds just one replacement, as the count
    // covers the hive's whole life.
    EXPECT_EQ(hive.writeCounts().replacements, 2);
    RegistryHive nextRun(file);
    SettingsStore store(nextRun, Key);
    for (const QString& name : names)
        EXPECT_EQ(store.LoadText(QString(), name, QString()), name + "=2");
    store.Close();
    EXPECT_EQ(nextRun.writeCounts().replacements, 0);  // a load that changes nothing writes nothing
}

TEST_F(SettingsOnHiveTest, ASequenceThatFailsPartWayStoresTheStepsBeforeIt)
{
    try {
        SettingsStore store(hive, Key);
        store.SaveText("data", "date", "36526");
        // The line break in the name makes this call itself throw, as no Close follows it. The
        // date saved before must reach the file although the store is only unwound.
        store.SaveText("data", "bad\nname", "x");
        FAIL() << "the save did not fail";
    } catch (const AppError& error) {
        // The name stands in the message as given, line break included, and no cause follows it.
        EXPECT_EQ(error.message(), QStringLiteral("Failed to set data for 'bad\nname'"));
    }
    RegistryHive nextRun(file);
    SettingsStore store(nextRun, Key);
    EXPECT_EQ(store.LoadText("data", "date", QString()), QStringLiteral("36526"));
}

// Counts this process's open descriptors on a path by resolving the links in /proc/self/fd. The
// path must be spelled as the kernel reports it, absolute and with links resolved, or nothing
// matches.
int descriptorsOn(const QString& path)
{
    int count = 0;
    // System is needed for links whose target is no existing path, such as those of pipes and
    // sockets.
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        char target[4096];
        const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd);
        const ssize_t size = ::readlink(link.constData(), target, sizeof target);
        // readlink adds no terminating null, hence the explicit size. It gives -1 for the entries
        // . and .. and for a descriptor closed since the listing; those count as 0.
        count += size > 0 && QFile::decodeName(QByteArray(target, size)) == path;
    }
    return count;
}

// A start loads twice, each load opening its key: neither writes, and the
// keys they opened are stored with the first save.
TEST_F(SettingsOnHiveTest, LoadsWriteNothingAndTheKeysTheyOpenedGoWithTheFirstSave)
{
    for (const QString& key : {QStringLiteral("Software\\Brackenlume"), Key}) {
        SettingsStore store(hive, key);
        EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), QStringLiteral("Tempovane"));
        store.Close();
    }
    EXPECT_EQ(hive.writeCounts().replacements, 0);
    // Not even the folder is made by a load.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("tempovane"))));

    {
        // The save goes to an unrelated key, so finding Key in the file afterwards proves that the
        // key opened by a mere load was stored along with it.
        SettingsStore store(hive, QStringLiteral("Software\\Other"));
        store.SaveText(QString(), "NormPos", "1,2,3,4");
        store.Close();
    }
    EXPECT_EQ(hive.writeCounts().replacements, 1);
    RegistryHive nextRun(file);
    EXPECT_TRUE(nextRun.keyExists(Key));
    EXPECT_EQ(nextRun.readValue(QStringLiteral("Software\\Other"), "NormPos"), text("1,2,3,4"));
}

// Another program holding the lock does not hold up a load, and leaves
// nothing of it waiting.
TEST_F(SettingsOnHiveTest, ALoadTakesNoLock)
{
    {
        // This save also creates the lock file, which the open below expects to exist, as it
        // passes no O_CREAT.
        SettingsStore store(hive, Key);
        store.SaveText("data", "title", "Party");
        store.Close();
    }
    const QByteArray before = onDisk();
    const QString lock = file + QStringLiteral(".lock");
    const int other = ::open(QFile::encodeName(lock).constData(), O_RDWR);
    ASSERT_GE(other, 0);
    // flock locks belong to the open file description, so a separate open in this same process
    // conflicts with the hive just as another program would.
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    RegistryHive nextRun(file, {}, std::chrono::milliseconds(50));
    SettingsStore store(nextRun, Key);
    EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), QStringLiteral("Party"));
    store.Close();
    EXPECT_EQ(descriptorsOn(lock), 1);  // the other program's
    EXPECT_EQ(onDisk(), before);
    ::close(other);
}

// A close while another program holds the file for a few seconds: the
// message says so, and the placement reaches the file once it lets go.
TEST_F(SettingsOnHiveTest, ASequenceRefusedOnAnotherProgramsLockSaysSoAndIsStoredLater)
{
    RegistryHive patient(file, {}, std::chrono::milliseconds(50));
    {
        // Creates the lock file and gives Visible the value 1, so that the 0 saved under the lock
        // is a real change.
        SettingsStore store(patient, Key);
        store.SaveText(QString(), "Visible", "1");
        store.Close();
    }
    const int other = ::open(QFile::encodeName(file + QStringLiteral(".lock")).constData(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    try {
        SettingsStore store(patient, Key);
        store.SaveText(QString(), "NormPos", "1,2,3,4");
        store.SaveText(QString(), "Visible", "0");
        store.Close();
        FAIL() << "the save did not fail";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().contains("in use by another program")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(file)) << error.message().toStdString();
    }
    ::close(other);

    // Closing the other descriptor released the lock. No store is open and nothing is saved anew:
    // the hive writes what it kept from the refused sequence.
    patient.storeKeptChanges(std::chrono::seconds(10));
    RegistryHive nextRun(file);
    SettingsStore store(nextRun, Key);
    EXPECT_EQ(store.LoadText(QString(), "NormPos", QString()), QStringLiteral("1,2,3,4"));
    EXPECT_EQ(store.LoadText(QString(), "Visible", QString()), QStringLiteral("0"));
}

// A copy killed at any moment of its saves leaves the file as it was before
// a sequence or after it, never with part of one. The copy is killed only
// after it said that a save of its own went through, which the file shows.
TEST_F(SettingsOnHiveTest, AKillLeavesTheFileBeforeOrAfterAWholeSequence)
{
    // All names get the same number in one sequence, so two different numbers in the file would
    // mean that part of a sequence was stored.
    const QString names[] = {"Flags", "ShowCmd", "NormPos", "Visible", "MinMaxPos"};
    // The pause before the kill grows by 1.5 ms a round, from 0 to 28.5 ms, so the kills land at
    // different points of the writer's work.
    for (int round = 0; round < 20; ++round) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saved[0]);
            // The child uses a hive of its own and never leaves the loop below; only SIGKILL ends
            // it, so it cannot run on into the other tests.
            RegistryHive writer(file);
            // Each round counts from its own thousand: round 3 starts at 3000, so a 2000 left by
            // round 2 is not taken for a save of this round.
            for (int n = round * 1000;; ++n) {
                SettingsStore store(writer, Key);
                for (const QString& name : names)
                    store.SaveNumber(QString(), name, n);
                store.Close();
                // Told once, after the first Close has returned, so the parent does not kill
                // before a whole sequence is stored.
                if (n == round * 1000) {
                    const char byte = 1;
                    [[maybe_unused]] const auto written = ::write(saved[1], &byte, 1);
                    ::close(saved[1]);
                }
            }
        }
        ::close(saved[1]);
        pollfd wait{saved[0], POLLIN, 0};
        char byte = 0;
        // If the child dies early, its end of the pipe closes and read returns 0. The parent must
        // have closed its own write end for that; the 30 seconds cover a child that hangs.
        const bool told = ::poll(&wait, 1, 30000) == 1 && ::read(saved[0], &byte, 1) == 1;
        ::close(saved[0]);
        ::usleep(useconds_t(round * 1500));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Checked only after the child is killed and reaped, so a failure leaves no writer
        // running.
        ASSERT_TRUE(told) << "round " << round << ": the copy never finished a save";

        RegistryHive reader(file);
        SettingsStore store(reader, Key);
        // A missing value loads as -1, which is below the start of every round, round 0 included.
        const int first = store.LoadNumber(QString(), names[0], -1);
        EXPECT_GE(first, round * 1000) << "round " << round << ": no save of this round is in the file";
        for (const QString& name : names)
            EXPECT_EQ(store.LoadNumber(QString(), name, -1), first) << "round " << round << ", " << name.toStdString();
    }
}

TEST_F(SettingsOnHiveTest, StorageThatCannotBeWrittenFailsTheSequenceWithItsFirstStepAndCauseAndKeepsTheValues)
{
    {
        SettingsStore store(hive, Key);
        store.SaveText("data", "date", "36526");
        store.Close();
    }
    const QByteArray before = onDisk();

    // Every write takes the lock file beside the hive; a folder in its place
    // refuses the write, for root too.
    ASSERT_TRUE(QFile::remove(file + QStringLiteral(".lock")));
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral(".lock")));
    // The message names the first step that was refused. The key data exists already, so there it
    // is setting title; other does not, so there it is creating the key.
    const struct {
        QString section;
        QString message;
    } cases[] = {{"data", "Failed to set data for 'title'"}, {"other", "Failed to create key other"}};
    const QString cause = QStringLiteral(": ") + file + QStringLiteral(".lock: Is a directory");
    // Both cases share one hive: the second runs while the values of the first are still kept, and
    // its message must name its own first step all the same.
    for (const auto& c : cases) {
        SettingsStore store(hive, Key);
        store.SaveText(c.section, "title", "Party");
        store.SaveText("data", "font", "Arial");
        EXPECT_EQ(store.LoadText(c.section, "title", QString()), QStringLiteral("Party"));
        try {
            store.Close();
            FAIL() << "the save did not fail";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), c.message + cause);
        }
    }
    EXPECT_EQ(onDisk(), before);
    {
        // Kept, and stored by the first save that storage takes.
        SettingsStore store(hive, Key);
        EXPECT_EQ(store.LoadText("data", "date", ""), QStringLiteral("36526"));
        EXPECT_EQ(store.LoadText("data", "title", "none"), QStringLiteral("Party"));
        EXPECT_EQ(store.LoadText("other", "title", "none"), QStringLiteral("Party"));
        // With the folder gone the lock file can be made again, and the single value saved next
        // takes the kept ones to the file with it.
        ASSERT_TRUE(QDir(file + QStringLiteral(".lock")).removeRecursively());
        store.SaveText("data", "fontsize", "9");
        store.Close();
    }
    RegistryHive fresh(file);
    SettingsStore stored(fresh, Key);
    EXPECT_EQ(stored.LoadText("data", "title", "none"), QStringLiteral("Party"));
    EXPECT_EQ(stored.LoadText("other", "title", "none"), QStringLiteral("Party"));
    EXPECT_EQ(stored.LoadText("data", "font", "none"), QStringLiteral("Arial"));
    EXPECT_EQ(stored.LoadText("data", "fontsize", "none"), QStringLiteral("9"));
}

TEST_F(SettingsOnHiveTest, AnUnreadableFileGivesDefaultsAndOneMessageAndSavesFailAsUsual)
{
    // A folder stands at the path of the hive file, so it can be neither read as a file nor
    // replaced by one.
    ASSERT_TRUE(QDir().mkpath(file));
    QStringList reports;
    RegistryHive unreadable(file, [&](const QString& message) { reports << message; });

    SettingsStore store(unreadable, Key);
    EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), QStringLiteral("Tempovane"));
    EXPECT_EQ(store.LoadNumber("data", "fontsize", 12), 12);
    // Two loads, one report: the failed read is not announced again for each value, nor by the
    // failed save further down.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(file)) << reports[0].toStdString();
    store.SaveText("data", "title", "Party");
    try {
        store.Close();
        FAIL() << "the save did not fail";
    } catch (const AppError& error) {
        // Nothing could be loaded, so the key data does not exist for the hive and creating it is
        // the first step to fail.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Failed to create key data: ") + file)) << error.message().toStdString();
    }
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(QFileInfo(file).isDir());
}

} // namespace

namespace {

// A file with lone CR line ends and one line that is not UTF-8 (a Latin-1
// comment): only that line is set apart; the program's own values read,
// are stored, and read back, and saving the same values again leaves the
// same bytes.
TEST_F(SettingsOnHiveTest, ACrFileWithALatin1CommentReadsAndStoresEveryOtherLine)
{
    const QByteArray original = "Windows Registry Editor Version 5.00\r\r; caf\xe9 cr\xe8me\r"
                                "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\r"
                                "\"NormPos\"=\"1,2,3,4\"\r\r"
                                "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\r"
                                "\"title\"=\"Old\"\r\r";
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(original);
    }
    QStringList reports;
    RegistryHive first(file, [&reports](const QString& message) { reports << message; });
    {
        SettingsStore store(first, Key);
        EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), QStringLiteral("Old"));
        EXPECT_EQ(store.LoadText(QString(), "NormPos", QString()), QStringLiteral("1,2,3,4"));
        store.SaveText("data", "title", "New");
        store.SaveText(QString(), "NormPos", "5,6,7,8");
        store.Close();
    }
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("line 3")) << reports[0].toStdString();
    const QByteArray saved = onDisk();
    // The odd line keeps its raw bytes and its place right before the key line.
    EXPECT_TRUE(saved.contains("\r; caf\xe9 cr\xe8me\r[HKEY_CURRENT_USER")) << saved.toStdString();
    // Changed lines take over the file's CR ends; one LF would leave it with mixed ends.
    EXPECT_FALSE(saved.contains('\n')) << saved.toStdString();

    // Two rounds, to show that the stored form is stable and does not grow or shift with each
    // save.
    for (int again = 0; again < 2; ++again) {
        // The Latin-1 line is still in the file, so reports may come again; they are dropped here.
        RegistryHive next(file, [](const QString&) {});
        SettingsStore store(next, Key);
        EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), QStringLiteral("New"));
        EXPECT_EQ(store.LoadText(QString(), "NormPos", QString()), QStringLiteral("5,6,7,8"));
        store.SaveText("data", "title", "New");
        store.SaveText(QString(), "NormPos", "5,6,7,8");
        store.Close();
        EXPECT_EQ(onDisk(), saved);
    }
}

} // namespace
