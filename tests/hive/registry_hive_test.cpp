// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/hive_location.h"
#include "hive/registry_hive.h"
#include "support/hive_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

using namespace tempovane;

namespace {

// Runs RegistryHive on real files in a temporary folder and checks what reaches the disk, often by
// opening a second hive on the same path. Trouble met while reading arrives through the recorder
// in reports, and trouble met while writing arrives as an exception, which writeFailureOf and
// appErrorOf turn into a value to check. Damaged files, held locks, folders or links in the wrong
// place and forked processes make up the hard cases, where nothing already stored may be lost. The
// last tests only work out the hive's path from an environment.
const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");
const QString Section = Key + QStringLiteral("\\data");

// The word struct is needed in the return type, because the function stat hides the type of the
// same name.
struct stat statOf(const QString& path)
{
    struct stat info {};
    // EXPECT and not ASSERT: gtest's fatal assertions return without a value, so they do not
    // compile in a function that has to return one.
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

std::string reasonFor(int error)
{
    // Takes the text from the platform, so that the tests name an errno and do not depend on one
    // wording of its message.
    return std::generic_category().message(error);
}

// Runs an operation that must fail and hands back the error it threw.
std::optional<RegistryWriteError> writeFailureOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const RegistryWriteError& error) {
        return error;
    }
    // Reached when the operation did not throw. Callers check the result with ASSERT_TRUE before
    // they use the error. An exception of another type is not caught here and fails the test by
    // itself.
    return std::nullopt;
}

// The message of an operation that must fail with a plain AppError: the
// settings store would take a RegistryWriteError for storage refusing a write.
std::optional<QString> appErrorOf(const std::function<void()>& operation)
{
    // Handlers are tried in order, so RegistryWriteError has to come first to be told apart from a
    // plain AppError. That branch records a failure and then falls through to nullopt, so the
    // caller's check fails as well.
    try {
        operation();
    } catch (const RegistryWriteError& error) {
        ADD_FAILURE() << "reported as a refused write: " << error.message().toStdString();
    } catch (const AppError& error) {
        return error.message();
    }
    return std::nullopt;
}

// No export: its first line, line 4, is not the header.
const QByteArray DamagedFile = "\n\n\n"
                               "Windows Registry Editor Version 5.0\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
                               "\"font\"=\"Arial\"\n";

// gtest makes a new fixture object for each test, so every test starts with its own folder and an
// empty list of reports.
class RegistryHiveTest : public ::testing::Test {
protected:
    // Two levels below the temporary folder, and not made by the fixture: the hive has to make
    // both itself, unless a test puts something there first.
    QString folder() const { return m_dir.path() + QStringLiteral("/config/tempovane"); }
    QString path() const { return folder() + QStringLiteral("/registry.reg"); }
    QStringList damagedCopies() const
    {
        QStringList names = QDir(folder()).entryList({QStringLiteral("registry.reg.damaged-*")}, QDir::Files);
        for (QString& name : names)
            name = folder() + u'/' + name;
        return names;
    }

    QStringList temporaryFiles() const
    {
        // Folders and system entries are asked for too, since a test plants folders and links at
        // such names and a plain list of files would miss some of them.
        return QDir(folder()).entryList({QStringLiteral("registry.reg.tmp*")}, QDir::AllEntries | QDir::System);
    }
    HiveProblemReport recorder()
    {
        // The callback keeps a pointer to the fixture, so a hive that has it must not outlive the
        // test. Hives in one test may share the list, and their reports then add up.
        return [this](const QString& message) { reports << message; };
    }

    QTemporaryDir m_dir;
    QStringList reports;
};

TEST_F(RegistryHiveTest, MissingFileIsAnEmptyHiveAndReadingCreatesNothing)
{
    RegistryHive hive(path());
    EXPECT_FALSE(hive.keyExists(Key));
    EXPECT_FALSE(hive.readValue(Key, "title"));
    // Looks one level above the hive's own folder: reading must make neither a folder nor a lock
    // file.
    EXPECT_FALSE(QFileInfo::exists(m_dir.path() + "/config"));
}

TEST_F(RegistryHiveTest, WrittenStringsAndKeysAreThereForTheNextRun)
{
    // Quotes and backslashes need escaping in the file, ä takes two bytes in UTF-8, and the emoji
    // is a surrogate pair in a QString.
    const QString title = QString::fromUtf8("Say \"hi\" to C:\\ Zähler 🎉");
    {
        RegistryHive hive(path());
        hive.createKey(Section);
        hive.writeString(Section, "title", title);
        hive.writeString(Section, "font", "");
        hive.writeString(Key, "NormPos(1024x768)", "1,2,3,4");
        hive.writeString(Key, "", "default");
        EXPECT_EQ(hive.readValue(Section, "title"), text(title));
    }
    RegistryHive next(path());
    // Only Section was created, so its parents have to come into being along with it.
    EXPECT_TRUE(next.keyExists("Software"));
    EXPECT_TRUE(next.keyExists("Software\\Brackenlume"));
    EXPECT_TRUE(next.keyExists(Section));
    EXPECT_EQ(next.readValue(Section, "title"), text(title));
    // An empty string is stored as its UTF-16 terminator, two zero bytes. That is not the same as
    // a string value without data, which ValuesOfEveryTypeSurviveAWriteByteForByte covers.
    EXPECT_EQ(next.readValue(Section, "font"), (RegistryValue{RegString, QByteArray(2, '\0')}));
    EXPECT_EQ(next.readValue(Key, "NormPos(1024x768)"), text("1,2,3,4"));
    EXPECT_EQ(next.readValue(Key, ""), text("default"));
    EXPECT_FALSE(next.readValue(Section, "fontsize"));
    EXPECT_FALSE(next.readValue(Key + "\\nokey", "title"));
}

TEST_F(RegistryHiveTest, SubkeysAreListedAndARemovedKeyGoesWithItsSubkeysForTheNextRun)
{
    const QString profiles = Key + QStringLiteral("\\Profiles");
    {
        RegistryHive hive(path());
        hive.createKey(profiles + "\\Tea\\data");
        hive.writeString(profiles + "\\Tea\\data", "title", "Tea");
        hive.createKey(profiles + "\\Work");
        // Only direct subkeys are listed: "data" below Tea does not show up.
        EXPECT_EQ(hive.subkeyNames(profiles), (QStringList{"Tea", "Work"}));
        // The name differs in case from the key made as "Tea", which must go all the same,
        // together with "data" and its title.
        hive.deleteKey(profiles + "\\tea");
        EXPECT_EQ(hive.subkeyNames(profiles), QStringList{"Work"});
        // Deleting a key that is not there is no error, unlike the empty path at the end of this
        // test, which is refused.
        hive.deleteKey(profiles + "\\Gone");
    }
    RegistryHive next(path());
    EXPECT_FALSE(next.keyExists(profiles + "\\Tea"));
    EXPECT_EQ(next.subkeyNames(profiles), QStringList{"Work"});
    EXPECT_EQ(next.subkeyNames(profiles + "\\Gone"), QStringList());
    EXPECT_THROW(next.deleteKey(QString()), RegistryWriteError);
}

TEST_F(RegistryHiveTest, RefusesToWriteIntoAMissingKeyOrUnderAnInvalidName)
{
    RegistryHive hive(path());
    EXPECT_THROW(hive.writeString(Section, "title", "x"), RegistryWriteError);
    // A refused write must not leave an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(path()));

    hive.createKey(Key);
    // Key exists now but its subkey does not. writeString does not make the key it writes to, so
    // createKey has to come first.
    EXPECT_THROW(hive.writeString(Section, "title", "x"), RegistryWriteError);
    EXPECT_THROW(hive.createKey("Software\\\\Empty"), RegistryWriteError);
    // The file is made of lines, so a break inside a name would cut its line in two. The same
    // holds for the value name below.
    EXPECT_THROW(hive.createKey("Software\\Line\nBreak"), RegistryWriteError);
    EXPECT_THROW(hive.writeString(Key, "line\nbreak", "x"), RegistryWriteError);
    EXPECT_FALSE(hive.keyExists("Software\\\\Empty"));
    EXPECT_FALSE(RegistryHive(path()).keyExists(Section));
}

TEST_F(RegistryHiveTest, ValuesOfEveryTypeSurviveAWriteByteForByte)
{
    // What the lines written below must read as. dword:0000000c is the number 12, kept as the
    // little-endian bytes 0c 00 00 00. "short" is a DWORD of two bytes, which the dword: notation
    // cannot show. "nul" has a zero character in the middle, so it stands as hex and not in
    // quotes. "empty" has no bytes at all, not even a terminator.
    const QList<std::pair<QString, RegistryValue>> values = {
        {"", text("default")},
        {"bin", {RegBinary, QByteArray::fromHex("0001ff")}},
        {"num", {RegDword, QByteArray::fromHex("0c000000")}},
        {"short", {RegDword, QByteArray::fromHex("0102")}},
        {"exp", {RegExpandString, QByteArray::fromHex("2500410025000000")}},
        {"multi", {RegMultiString, QByteArray::fromHex("610000000000")}},
        {"q", {RegQword, QByteArray::fromHex("0100000000000080")}},
        {"nul", {RegString, QByteArray::fromHex("6100000062000000")}},
        {"empty", {RegString, {}}},
        {"none", {RegNone, {}}},
    };
    writeBytes(path(), "Windows Registry Editor Version 5.00\n"
                       "\n"
                       "[HKEY_CURRENT_USER\\Software\\Other]\n"
                       "@=\"default\"\n"
                       "\"bin\"=hex:00,01,ff\n"
                       "\"num\"=dword:0000000c\n"
                       "\"short\"=hex(4):01,02\n"
                       "\"exp\"=hex(2):25,00,41,00,\\\n"
                       "  25,00,00,00\n"
                       "\"multi\"=hex(7):61,00,00,00,00,00\n"
                       "\"q\"=hex(b):01,00,00,00,00,00,00,80\n"
                       "\"nul\"=hex(1):61,00,00,00,62,00,00,00\n"
                       "\"empty\"=hex(1):\n"
                       "\"none\"=hex(0):\n");
    RegistryHive hive(path());
    for (const auto& [name, value] : values)
        EXPECT_EQ(hive.readValue("software\\other", name), value) << name.toStdString();

    // An unrelated change makes the hive write the file anew. The second loop then shows that the
    // values it did not touch came through with type and bytes unchanged.
    hive.createKey(Section);
    hive.writeString(Section, "title", "x");

    RegistryHive next(path());
    for (const auto& [name, value] : values)
        EXPECT_EQ(next.readValue("Software\\Other", name), value) << name.toStdString();
    EXPECT_EQ(next.readValue(Section, "title"), text("x"));
}

TEST_F(RegistryHiveTest, AnExistingKeyOrAnUnchangedValueIsNotWrittenAgain)
{
    RegistryHive hive(path());
    hive.createKey(Section);
    hive.writeString(Section, "title", "x");
    const struct stat before = statOf(path());

    // None of these three calls changes anything: the same key in capitals, a parent that was made
    // along with Section, and the same text under a name in other case.
    hive.createKey(Section.toUpper());
    hive.createKey(Key);
    hive.writeString(Section, "TITLE", "x");

    // Every write puts a new file in place, so the same inode means no write.
    EXPECT_EQ(statOf(path()).st_ino, before.st_ino);
}

TEST_F(RegistryHiveTest, NamesIgnoreCaseAndKeepTheCaseTheyWereMadeWith)
{
    RegistryHive hive(path());
    hive.createKey("Software\\Brackenlume");
    hive.createKey("SOFTWARE\\BRACKENLUME\\Tempovane");
    hive.writeString("software\\brackenlume", "Title", "a");
    hive.writeString("SOFTWARE\\Brackenlume", "TITLE", "b");

    EXPECT_TRUE(hive.keyExists("software\\brackenlume\\TEMPOVANE"));
    EXPECT_EQ(hive.readValue("Software\\Brackenlume", "title"), text("b"));
    const QByteArray file = readBytes(path());
    // The name stays "Title" as first written, although the second write said "TITLE". Only the
    // data changes, and there is one line for the value, not two.
    EXPECT_TRUE(file.contains("[HKEY_CURRENT_USER\\Software\\Brackenlume]\n\"Title\"=\"b\"\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n")) << file.toStdString();
}

TEST_F(RegistryHiveTest, FolderAndFilesArePrivateWhateverTheUmask)
{
    // With a mask of 0 the system takes no permission bits away, so the modes seen below are the
    // ones the hive asked for. The mask belongs to the whole process, so it is put back before the
    // checks.
    const mode_t previous = ::umask(0);
    RegistryHive hive(path());
    hive.createKey(Key);
    ::umask(previous);

    // 07777 leaves out the bits for the kind of file and keeps the permissions along with the
    // setuid, setgid and sticky bits.
    EXPECT_EQ(statOf(m_dir.path() + "/config").st_mode & 07777, 0700u);
    EXPECT_EQ(statOf(folder()).st_mode & 07777, 0700u);
    EXPECT_EQ(statOf(path()).st_mode & 07777, 0600u);
    EXPECT_EQ(statOf(path() + ".lock").st_mode & 07777, 0600u);
}

TEST_F(RegistryHiveTest, SeesAnotherCopysChangesAndKeepsThemWhenWriting)
{
    RegistryHive first(path());
    RegistryHive second(path());
    first.createKey(Key);
    EXPECT_FALSE(second.readValue(Key, "Flags"));  // second has now read the file once

    first.writeString(Key, "Flags", "0");
    EXPECT_EQ(second.readValue(Key, "Flags"), text("0"));

    // Each writes while holding a stale picture of the other's values.
    second.writeString(Key, "ShowCmd", "1");
    // first last dealt with the file when it held "Flags" alone, and "ShowCmd" has come in since.
    // If it wrote out its own older picture, "ShowCmd" would be lost, so a write has to start from
    // what is in the file now.
    first.writeString(Key, "Visible", "0");
    second.writeString(Key, "Flags", "2");

    RegistryHive third(path());
    EXPECT_EQ(third.readValue(Key, "Flags"), text("2"));
    EXPECT_EQ(third.readValue(Key, "ShowCmd"), text("1"));
    EXPECT_EQ(third.readValue(Key, "Visible"), text("0"));
    EXPECT_EQ(first.readValue(Key, "ShowCmd"), text("1"));
}

TEST_F(RegistryHiveTest, DamagedFileIsMovedAsideReportedAndTheHiveGoesOnEmpty)
{
    writeBytes(path(), DamagedFile);
    RegistryHive hive(path(), recorder());

    EXPECT_FALSE(hive.keyExists(Key));
    ASSERT_EQ(reports.size(), 1);
    const std::optional<QString> message = reports[0];
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    // The closing quote matters. The copy's name begins with the same path, so without the quote
    // this would also match a message that named only the copy.
    EXPECT_TRUE(message->contains(path() + '"')) << message->toStdString();
    EXPECT_TRUE(message->contains("line 4")) << message->toStdString();
    EXPECT_TRUE(message->contains(copies[0])) << message->toStdString();
    EXPECT_EQ(readBytes(copies[0]), DamagedFile);
    EXPECT_FALSE(QFileInfo::exists(path()));

    // With the file gone this is an empty hive like any other. The count of 2 further down also
    // shows that these reads and writes reported nothing more.
    EXPECT_FALSE(hive.keyExists(Key));
    EXPECT_FALSE(hive.readValue(Key, "font"));
    hive.createKey(Key);
    hive.writeString(Key, "title", "fresh");
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "title"), text("fresh"));

    // A second damage never replaces the first copy.
    const QByteArray secondDamage = "not a registry file";
    writeBytes(path(), secondDamage);
    EXPECT_FALSE(RegistryHive(path(), recorder()).readValue(Key, "title"));
    EXPECT_EQ(reports.size(), 2);
    const QStringList both = damagedCopies();
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(both.contains(copies[0]));
    EXPECT_EQ(readBytes(copies[0]), DamagedFile);
    // Found by exclusion, so the test does not depend on how the two names sort.
    const QString newer = both[0] == copies[0] ? both[1] : both[0];
    EXPECT_EQ(readBytes(newer), secondDamage);
}

TEST_F(RegistryHiveTest, ThousandsOfUnreadableLinesAreNamedByTheFirstFewAndCounted)
{
    QByteArray file = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + Key.toUtf8() + "]\n";
    for (int i = 0; i < 3000; ++i)
        file += "stray" + QByteArray::number(i) + "\n";
    writeBytes(path(), file);
    RegistryHive hive(path(), recorder());
    EXPECT_TRUE(hive.keyExists(Key));
    ASSERT_EQ(reports.size(), 1);
    const QString& message = reports[0];
    EXPECT_TRUE(message.contains("3000 lines")) << message.toStdString();
    EXPECT_TRUE(message.contains("line 4, stray0")) << message.toStdString();
    EXPECT_TRUE(message.contains("line 8, stray4")) << message.toStdString();
    EXPECT_FALSE(message.contains("stray5")) << message.toStdString();
    EXPECT_TRUE(message.contains("2995 more")) << message.toStdString();
    // Keeps the message short enough to show, however many lines are bad. The temporary folder's
    // path is part of this length.
    EXPECT_LT(message.size(), 800);
}

TEST_F(RegistryHiveTest, DamageFoundWhileWritingIsReportedNotOverwritten)
{
    RegistryHive hive(path());
    hive.createKey(Key);
    hive.writeString(Key, "title", "before");
    writeBytes(path(), DamagedFile);

    // The write meets the damage before it can store anything. It moves the file aside and fails
    // with a plain AppError, which names the copy, instead of writing over the file.
    const auto message = appErrorOf([&] { hive.writeString(Key, "title", "after"); });
    ASSERT_TRUE(message);
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(readBytes(copies[0]), DamagedFile);
    EXPECT_TRUE(message->contains(copies[0])) << message->toStdString();

    EXPECT_FALSE(hive.readValue(Key, "title"));
    // Moving the file aside took Key with it, so the hive is empty and this write fails for want
    // of its key. createKey has to come first again.
    EXPECT_THROW(hive.writeString(Key, "title", "after"), RegistryWriteError);
    hive.createKey(Key);
    hive.writeString(Key, "title", "after");
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "title"), text("after"));
}

TEST_F(RegistryHiveTest, DamagedFileThatCannotBeMovedAsideIsNeverReplaced)
{
    // No ".damaged-<date>-<time>" name fits beside a file whose own name is
    // this long, so the damaged file has to stay where it is.
    const QString longPath = folder() + u'/' + QString(240, u'x');
    // Linux file systems commonly allow 255 bytes in a name. 240 plus the 9 of ".damaged-" leaves
    // 6, too few for a date and a time. ".lock" still fits, at 245, so the lock file is not what
    // stands in the way here.
    writeBytes(longPath, DamagedFile);
    RegistryHive hive(longPath, recorder());

    EXPECT_FALSE(hive.keyExists(Key));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("could not be moved aside")) << reports[0].toStdString();
    // Tried twice, because the first refusal must not make the hive forget that the damaged file
    // is still in place.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto refused = writeFailureOf([&] {
            hive.createKey(Key);
            hive.writeString(Key, "title", "fresh");
        });
        ASSERT_TRUE(refused) << "write " << attempt << " replaced the damaged file";
        EXPECT_TRUE(refused->message().contains(longPath)) << refused->message().toStdString();
    }
    EXPECT_EQ(readBytes(longPath), DamagedFile);
    // Damaged anew: the write that meets it is refused as well.
    const QByteArray otherDamage = "damaged in another way";
    writeBytes(longPath, otherDamage);
    // The bytes differ from the damage reported before, so the hive cannot go by the old finding
    // alone. It has to meet the new content and refuse again.
    const auto refused = writeFailureOf([&] { hive.writeString(Key, "title", "fresh"); });
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->message().contains(longPath) && refused->message().contains("could not be moved aside"))
        << refused->message().toStdString();
    EXPECT_EQ(readBytes(longPath), otherDamage);
}

// The clock's own reads may not wait: a damaged file met while another
// program holds the lock stays where it is, and is never replaced; the first
// save once the lock is free moves it aside and says so.
TEST_F(RegistryHiveTest, DamageMetWhileTheLockIsHeldStaysUntilASaveMayMoveIt)
{
    writeBytes(path(), DamagedFile);
    const int other = ::open(QFile::encodeName(path() + ".lock").constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    // flock locks belong to the open file description, so this one shuts out the hive even though
    // both are in the same process. Closing the descriptor further down lets go of it.
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    // With a wait of zero the hive gives up at once, so the test does not hang on a lock that it
    // holds itself.
    RegistryHive hive(path(), recorder(), std::chrono::milliseconds(0));

    EXPECT_FALSE(hive.keyExists(Key));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("could not be moved aside") && reports[0].contains("in use by another program"))
        << reports[0].toStdString();
    // The key is refused on disk but kept in the hive. storeKeptChanges writes it once the lock is
    // free, which the last line of the test checks.
    EXPECT_THROW(hive.createKey(Key), RegistryBusyError);
    EXPECT_EQ(readBytes(path()), DamagedFile);
    EXPECT_EQ(damagedCopies(), QStringList());

    ::close(other);
    hive.storeKeptChanges(std::chrono::milliseconds(0));
    EXPECT_FALSE(hive.hasKeptChanges());
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(readBytes(copies[0]), DamagedFile);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[1].contains(copies[0])) << reports[1].toStdString();
    EXPECT_TRUE(RegistryHive(path()).keyExists(Key));
}

struct UnwritableCase {
    const char* label;
    bool seeded;  // whether a good file is in place before storage breaks
    // Runs after the seeding and before the hive under test is made, so that hive never sees
    // working storage until repair has run.
    std::function<void(const QString& path)> breakStorage;
    int expectedError;
    // Has to undo breakStorage completely, since the test then expects the kept changes to reach
    // the disk.
    std::function<void(const QString& path)> repair;
};

// RegistryHiveTest is already a gtest Test. WithParamInterface adds the parameter alone, while
// TestWithParam would bring in a second Test base.
class UnwritableStorage : public RegistryHiveTest, public ::testing::WithParamInterface<UnwritableCase> {};

// Root may write anywhere, so storage is broken by putting the wrong kind of
// file where the hive needs a folder or a plain file.
TEST_P(UnwritableStorage, WriteFailsWithThePathAndReasonTheOldFileStaysAndTheChangesAreKept)
{
    const UnwritableCase& c = GetParam();
    // Stays empty when nothing is seeded, so the later comparison then expects nothing to be read
    // at the path.
    QByteArray before;
    if (c.seeded) {
        RegistryHive seed(path());
        seed.createKey(Key);
        seed.writeString(Key, "title", "kept");
        before = readBytes(path());
    }
    c.breakStorage(path());

    RegistryHive hive(path());
    // If createKey throws, the write of "lost" is not reached. The checks below hold either way,
    // since "later" is written to the same value afterwards.
    const auto error = writeFailureOf([&] {
        hive.createKey(Section);
        hive.writeString(Key, "title", "lost");
    });
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message().contains(path())) << error->message().toStdString();
    EXPECT_TRUE(error->message().contains(QString::fromStdString(reasonFor(c.expectedError))))
        << error->message().toStdString();
    EXPECT_TRUE(error->cause().endsWith(QString::fromStdString(reasonFor(c.expectedError))))
        << error->cause().toStdString();
    EXPECT_THROW(hive.writeString(Key, "title", "later"), RegistryWriteError);

    EXPECT_EQ(readBytes(path()), before);
    EXPECT_EQ(temporaryFiles(), QStringList());
    // Reads answer with the kept change although it is not on disk: a refused save must not set
    // the running program back to the old value. Section was refused as well and is there for the
    // same reason.
    EXPECT_EQ(hive.readValue(Key, "title"), text("later"));
    EXPECT_TRUE(hive.keyExists(Section));
    ASSERT_TRUE(hive.hasKeptChanges());
    const std::optional<QString> unsaved = hive.unsavedChanges();
    ASSERT_TRUE(unsaved);
    EXPECT_TRUE(unsaved->contains("'title'") && unsaved->contains(QString::fromStdString(reasonFor(c.expectedError))))
        << unsaved->toStdString();
    // Storage is still broken. Trying again must neither throw nor drop the changes, so that a
    // later try can still store them.
    hive.storeKeptChanges(std::chrono::milliseconds(0));
    EXPECT_TRUE(hive.hasKeptChanges());

    c.repair(path());
    hive.storeKeptChanges(std::chrono::milliseconds(0));
    EXPECT_FALSE(hive.hasKeptChanges());
    RegistryHive next(path());
    EXPECT_EQ(next.readValue(Key, "title"), text("later"));
    EXPECT_TRUE(next.keyExists(Section));
}

void makeFolder(const QString& path)
{
    // A failed ASSERT leaves this function only, and the test that called it goes on.
    ASSERT_TRUE(QDir().mkpath(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableStorage,
    ::testing::Values(
        UnwritableCase{"parent_folder_is_a_file", false,
                       [](const QString& path) {
                           // Two steps up from the file: from config/tempovane/registry.reg to
                           // config/tempovane, and from there to config. A plain file at that
                           // place makes both folders impossible, which gives ENOTDIR.
                           const QString parent = QFileInfo(QFileInfo(path).absolutePath()).absolutePath();
                           writeBytes(parent, "a file");
                       },
                       ENOTDIR,
                       [](const QString& path) {
                           QFile::remove(QFileInfo(QFileInfo(path).absolutePath()).absolutePath());
                       }},
        UnwritableCase{"hive_folder_is_a_file", false,
                       [](const QString& path) { writeBytes(QFileInfo(path).absolutePath(), "a file"); }, ENOTDIR,
                       [](const QString& path) { QFile::remove(QFileInfo(path).absolutePath()); }},
        UnwritableCase{"lock_is_a_folder", true,
                       [](const QString& path) {
                           // The seeding has left a lock file, and a folder cannot be made while a
                           // file has its name. Opening the folder for writing then fails with
                           // EISDIR.
                           QFile::remove(path + ".lock");
                           makeFolder(path + ".lock");
                       },
                       EISDIR, [](const QString& path) { QDir(path + ".lock").removeRecursively(); }}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.label); });

TEST_F(RegistryHiveTest, NothingPlantedAtATemporaryNameBlocksASaveAndOwnLeftoversGo)
{
    RegistryHive hive(path());
    hive.createKey(Key);
    const QString target = m_dir.path() + "/target";
    writeBytes(target, "someone else's");
    makeFolder(path() + ".tmp");
    // A save that opened this name and followed the link would write over the target, which is why
    // the target's content is checked afterwards.
    ASSERT_TRUE(QFile::link(target, path() + ".tmp-linked"));
    makeFolder(path() + ".tmp-folder");
    // Six letters or digits after the dash, as the program makes them. "linked" and "folder" are
    // six letters long too, so what saves those two is that they are not plain files.
    writeBytes(path() + ".tmp-Ab12Cd", "left by a killed save");
    writeBytes(path() + ".tmp-notes.txt", "not a name the program makes");

    hive.writeString(Key, "title", "saved");

    EXPECT_EQ(RegistryHive(path()).readValue(Key, "title"), text("saved"));
    EXPECT_EQ(readBytes(target), "someone else's");
    // Only the leftover of the killed save is gone. The other four stay, and the save has found a
    // free name in spite of them.
    EXPECT_EQ(temporaryFiles(),
              QStringList({"registry.reg.tmp", "registry.reg.tmp-folder", "registry.reg.tmp-linked",
                           "registry.reg.tmp-notes.txt"}));
}

TEST_F(RegistryHiveTest, AFileInAnotherFormKeepsItsFormAndTheOtherHivesKeys)
{
    const QString content = QString::fromUtf8("Windows Registry Editor Version 5.00\r\n"
                                              "\r\n"
                                              "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\r\n"
                                              "\"title\"=\"Zähler\"\r\n"
                                              "\r\n"
                                              "[HKEY_LOCAL_MACHINE\\Software\\Vendor]\r\n"
                                              "\"Path\"=\"C:\\\\Vendor\"\r\n"
                                              "\r\n");
    QByteArray utf16("\xFF\xFE");
    for (QChar c : content)
        utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    writeBytes(path(), utf16);

    RegistryHive hive(path());
    EXPECT_EQ(hive.readValue(Key, "title"), text(QString::fromUtf8("Zähler")));
    hive.writeString(Key, "font", QString::fromUtf8("Ærial"));

    const QByteArray written = readBytes(path());
    // Has to hold before the next step, which skips the two bytes of the mark and takes the rest
    // in pairs. Those pairs are read in the machine's own byte order, so the check relies on a
    // little-endian machine.
    ASSERT_TRUE(written.startsWith("\xFF\xFE"));
    const QString back = QString::fromUtf16(reinterpret_cast<const char16_t*>(written.constData() + 2),
                                            (written.size() - 2) / 2);
    QString expected = content;
    // The new line goes right below "title" in CRLF, and the rest, with the other hive's key, has
    // to match the old text exactly.
    expected.replace(QString::fromUtf8("\"title\"=\"Zähler\"\r\n"),
                     QString::fromUtf8("\"title\"=\"Zähler\"\r\n\"font\"=\"Ærial\"\r\n"));
    EXPECT_EQ(back.toStdString(), expected.toStdString());
}

// A write that stopped right after a comma of hex data leaves a file that
// would read as a shorter value: it is reported and kept as it stands, and
// still reads as cut off after saves have put lines after it. A comma after
// the last byte with another line after it is a slip, and is read.
TEST_F(RegistryHiveTest, HexDataCutOffAfterACommaIsReportedNotReadShort)
{
    const QByteArray head = "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
                            "\"title\"=\"x\"\n"
                            "\"bin\"=hex:01,02,";
    // The three ways the cut line can end the file: with no break at all, with its own break, and
    // with a blank line after it.
    for (const QByteArray& end : {QByteArray(), QByteArray("\n"), QByteArray("\r\n\r\n")}) {
        SCOPED_TRACE(end.toHex().toStdString());
        writeBytes(path(), head + end);
        // Each round opens a new hive on what the round before has saved. From the second round
        // on, the added key stands below the cut line, and the line must still be reported and not
        // read as the bytes 01 02.
        for (int save = 0; save < 3; ++save) {
            reports.clear();
            RegistryHive hive(path(), recorder());
            // Round 0 finds the "x" of the file, round 1 the "0" written by round 0, and round 2
            // the "1" of round 1.
            EXPECT_EQ(hive.readValue(Key, "title"), text(save == 0 ? "x" : QString::number(save - 1)));
            EXPECT_FALSE(hive.readValue(Key, "bin"));
            ASSERT_EQ(reports.size(), 1);
            EXPECT_TRUE(reports[0].contains("has a line that cannot be read. It is kept as it stands and not used: line "))
                << reports[0].toStdString();
            EXPECT_TRUE(reports[0].contains("\"bin\"=hex:01,02, (hex data cut off")) << reports[0].toStdString();
            hive.writeString(Key, "title", QString::number(save));
            hive.createKey(Key + "\\Later");
            EXPECT_TRUE(readBytes(path()).contains("\"bin\"=hex:01,02,")) << readBytes(path()).toStdString();
        }
    }

    // The same comma, but now another value's line follows at once, so the data was not cut off
    // there and reads as 01 02.
    writeBytes(path(), head + "\n\"more\"=\"y\"\n");
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "bin"), (RegistryValue{RegBinary, QByteArray::fromHex("0102")}));
}

// One line that is not UTF-8 (a Latin-1 editor's é) costs that line only:
// it is reported and kept byte for byte, and the rest is used.
TEST_F(RegistryHiveTest, AVersion5LineThatIsNotUtf8IsKeptAndTheRestIsUsed)
{
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        reports.clear();
        const QByteArray file = mark + "Windows Registry Editor Version 5.00\n\n"
                                       "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
                                       "; caf\xe9\n"
                                       "\"title\"=\"Caf\xe9\"\n"
                                       "\"font\"=\"Z\xc3\xa4hler\"\n";
        writeBytes(path(), file);
        RegistryHive hive(path(), recorder());
        EXPECT_EQ(hive.readValue(Key, "font"), text(QString::fromUtf8("Z\xc3\xa4hler")));
        EXPECT_FALSE(hive.readValue(Key, "title"));
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains("line 4") && reports[0].contains("line 5")) << reports[0].toStdString();
        EXPECT_TRUE(damagedCopies().isEmpty());

        hive.writeString(Key, "fontsize", "9");
        const QByteArray written = readBytes(path());
        EXPECT_TRUE(written.startsWith(mark + "Windows Registry Editor Version 5.00\n"));
        // The byte e9 comes back as it was, neither turned into UTF-8 nor replaced, and the new
        // value goes below the key's last line.
        EXPECT_TRUE(written.contains("; caf\xe9\n\"title\"=\"Caf\xe9\"\n\"font\"=\"Z\xc3\xa4hler\"\n\"fontsize\"=\"9\"\n"))
            << written.toStdString();
    }
}

// Lines ended by a lone CR are split by the same rule when the file is
// decoded, read and named in a message: a Latin-1 line among them costs
// that line only, and saving twice gives the same file.
TEST_F(RegistryHiveTest, ACrEndedFileWithALineThatIsNotUtf8KeepsEveryOtherLine)
{
    writeBytes(path(), "Windows Registry Editor Version 5.00\r\r"
                       "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\r"
                       "\"Flags\"=\"0\"\r"
                       "; caf\xe9\r"
                       "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\r"
                       "\"title\"=\"Old\"\r");
    {
        RegistryHive hive(path(), recorder());
        EXPECT_EQ(hive.readValue(Key, "Flags"), text("0"));
        EXPECT_EQ(hive.readValue(Section, "title"), text("Old"));
        ASSERT_EQ(reports.size(), 1);
        // Counted at the lone CRs: header 1, blank 2, key 3, "Flags" 4, and the Latin-1 comment 5.
        EXPECT_TRUE(reports[0].contains("line 5, ; caf")) << reports[0].toStdString();
        hive.beginChanges();
        hive.writeString(Key, "NormPos", "1,2,3,4");
        hive.writeString(Section, "title", "New");
        hive.endChanges();
    }
    const QByteArray saved = readBytes(path());
    EXPECT_TRUE(saved.contains("; caf\xe9\r")) << saved.toStdString();
    // The two changes must be written in CR as well. A single LF would mix the line ends.
    EXPECT_FALSE(saved.contains('\n')) << saved.toStdString();
    RegistryHive next(path());
    EXPECT_EQ(next.readValue(Key, "NormPos"), text("1,2,3,4"));
    EXPECT_EQ(next.readValue(Section, "title"), text("New"));
    // Changing the value and setting it back must give the saved file again byte for byte, the
    // line that is not UTF-8 included.
    next.writeString(Key, "NormPos", "5,6,7,8");
    next.writeString(Key, "NormPos", "1,2,3,4");
    EXPECT_EQ(readBytes(path()), saved);
}

struct UnreadableCase {
    const char* label;
    std::function<void(const QString& path)> plant;
    QString reason;
};

class UnreadableFile : public RegistryHiveTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Reading goes on with an empty hive and says so once; writing would lose
// what is there, so it fails; nothing on disk changes.
TEST_P(UnreadableFile, ReadsAsEmptyIsReportedOnceAndIsNeverReplaced)
{
    const UnreadableCase& c = GetParam();
    // Made here because a fifo or a link needs its folder to be there already.
    makeFolder(folder());
    c.plant(path());
    // System entries are listed too, since a fifo or a link that leads nowhere would otherwise be
    // left out and its loss not noticed.
    const QStringList before = QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    RegistryHive hive(path(), recorder());
    EXPECT_FALSE(hive.keyExists(Key));
    EXPECT_FALSE(hive.readValue(Key, "title"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains('"' + path() + '"')) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(c.reason)) << reports[0].toStdString();

    const auto error = writeFailureOf([&] { hive.createKey(Key); });
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message().contains(path())) << error->message().toStdString();
    EXPECT_FALSE(hive.readValue(Key, "title"));
    // Still one report after a failed write and another read, so the same trouble is not told
    // again at each access.
    EXPECT_EQ(reports.size(), 1);
    // The lock file may be made, where the path leads to a file to lock beside.
    QStringList after = QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    after.removeOne(QStringLiteral("registry.reg.lock"));
    EXPECT_EQ(after, before);

    // Once the file can be read again, so are the settings.
    QFile::remove(path());
    // The plain remove above takes away a fifo or a link, and this takes away a folder. The one
    // that does not fit the planted entry has no effect.
    QDir(path()).removeRecursively();
    writeBytes(path(), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
                       "\"title\"=\"back\"\n");
    // Asked of the same hive, which must look at the file again and not hold on to its earlier
    // failure.
    EXPECT_EQ(hive.readValue(Key, "title"), text("back"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFile,
    ::testing::Values(UnreadableCase{"a_folder", [](const QString& path) { makeFolder(path); },
                                     QString::fromStdString(reasonFor(EISDIR))},
                      UnreadableCase{"a_fifo",
                                     [](const QString& path) {
                                         // Opening a fifo to read normally waits until somebody
                                         // opens it to write. A hive that did so would hang here,
                                         // so it has to find out the kind of file without waiting.
                                         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                                     },
                                     "not a regular file"},
                      UnreadableCase{"a_link_to_itself", [](const QString& path) { ASSERT_TRUE(QFile::link(path, path)); },
                                     QString::fromStdString(reasonFor(ELOOP))}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.label); });

TEST_F(RegistryHiveTest, ProcessesWritingAtOnceKeepEachOthersValues)
{
    constexpr int Children = 4;
    constexpr int ValuesEach = 25;
    const QString shared = QStringLiteral("Software\\Race");
    // Lies below the shared key, so creating it makes the shared key too, and a child can write to
    // both.
    const auto own = [&](int child) { return shared + QStringLiteral("\\child%1").arg(child); };
    const auto value = [](int child, int n) { return QStringLiteral("value %1/%2").arg(child).arg(n); };

    std::vector<pid_t> children;
    for (int child = 0; child < Children; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must not get back into gtest or run the fixture's destructor, which would
        // delete the folder the others are using. So it catches every exception, hands it on as a
        // status of 1, and leaves through _exit.
        if (pid == 0) {
            int status = 0;
            try {
                RegistryHive hive(path());
                hive.createKey(own(child));
                for (int n = 0; n < ValuesEach; ++n) {
                    // The shared key is where the children meet, and the names carry the child's
                    // number so that they do not collide. In all, 4 x 25 x 2 = 200 values go into
                    // one file, and a write made from an old picture of it would lose some.
                    hive.writeString(shared, QStringLiteral("c%1n%2").arg(child).arg(n), value(child, n));
                    hive.writeString(own(child), QStringLiteral("n%1").arg(n), value(child, n));
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        // All the children have to be done before the file is checked, and a child left without a
        // wait would stay behind as a zombie.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // WEXITSTATUS means something only when the child ended by itself, so WIFEXITED is asked
        // first. A child killed by a signal counts as a failure.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    RegistryHive hive(path());
    for (int child = 0; child < Children; ++child) {
        for (int n = 0; n < ValuesEach; ++n) {
            EXPECT_EQ(hive.readValue(shared, QStringLiteral("c%1n%2").arg(child).arg(n)), text(value(child, n)));
            EXPECT_EQ(hive.readValue(own(child), QStringLiteral("n%1").arg(n)), text(value(child, n)));
        }
    }
}

struct LocationCase {
    const char* label;
    QStringList environment;
    QString expected;
};

class HiveLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(HiveLocation, FollowsTheXdgConfigHome)
{
    // Starts out empty, so the variables of the session that runs the tests do not get in.
    QProcessEnvironment environment;
    // Splits at the first equals sign and leaves later ones in the value. "XDG_CONFIG_HOME=" gives
    // a variable that is set but empty, which is a case of its own.
    for (const QString& entry : GetParam().environment)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    EXPECT_EQ(hiveFilePath(environment), GetParam().expected);
}

// A session started without HOME, or with one that is no absolute path.
TEST(HiveLocationWithoutHome, IsInTheUserDatabasesHomeFolder)
{
    const passwd* entry = ::getpwuid(::getuid());
    // Without an absolute home folder in the user database there is nothing to compare with, so
    // the test is skipped and not failed.
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        GTEST_SKIP() << "the user database gives no home folder";
    // The home folder may end in a slash or be "/" itself. "//.config" then becomes "/.config",
    // the form expected from hiveFilePath.
    const QString expected = QDir::cleanPath(QFile::decodeName(entry->pw_dir) + QStringLiteral("/.config/tempovane/registry.reg"));
    // The empty string means that HOME is not set at all, and the other entry sets it to a
    // relative path. Both must lead to the same place.
    for (const QString& home : {QString(), QStringLiteral("HOME=relative/home")}) {
        QProcessEnvironment environment;
        if (!home.isEmpty())
            environment.insert(QStringLiteral("HOME"), home.section(u'=', 1));
        EXPECT_EQ(hiveFilePath(environment), expected) << home.toStdString();
    }
}

// A config home that is empty or relative counts as not set and gives way to .config below HOME. A
// slash at its end must not show up twice in the path.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiveLocation,
    ::testing::Values(
        LocationCase{"config_home_set", {"HOME=/home/u", "XDG_CONFIG_HOME=/srv/conf"}, "/srv/conf/tempovane/registry.reg"},
        LocationCase{"config_home_with_slash", {"HOME=/home/u", "XDG_CONFIG_HOME=/srv/conf/"},
                     "/srv/conf/tempovane/registry.reg"},
        LocationCase{"config_home_unset", {"HOME=/home/u"}, "/home/u/.config/tempovane/registry.reg"},
        LocationCase{"config_home_empty", {"HOME=/home/u", "XDG_CONFIG_HOME="}, "/home/u/.config/tempovane/registry.reg"},
        LocationCase{"config_home_relative", {"HOME=/home/u", "XDG_CONFIG_HOME=conf"},
                     "/home/u/.config/tempovane/registry.reg"}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.label); });

} // namespace
