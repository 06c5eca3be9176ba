// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The settings file as other programs share it: editors, a second running
// copy, a dotfile manager's link.
#include "hive/registry_hive.h"
#include "support/hive_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tempovane;

namespace {

const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");

QByteArray fileWithTitle(const QByteArray& title)
{
    return "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
           "\"title\"=\""
        + title + "\"\n\n";
}

// Saves as an editor that writes a new file and renames it into place.
void replaceBytes(const QString& path, const QByteArray& bytes)
{
    const QString temp = path + QStringLiteral(".editor~");
    writeBytes(temp, bytes);
    ASSERT_EQ(::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()), 0);
}

class OtherWritersTest : public ::testing::Test {
protected:
    // Overridden where the file must live on a file system of its own.
    virtual QString folder() const { return m_dir.path() + QStringLiteral("/tempovane"); }
    QString path() const { return folder() + QStringLiteral("/registry.reg"); }
    HiveProblemReport recorder()
    {
        return [this](const QString& message) { reports << message; };
    }

    QTemporaryDir m_dir;
    QStringList reports;
};

struct EditorCase {
    const char* label;
    void (*save)(const QString& path, const QByteArray& bytes);
};

class EditorAfterASave : public OtherWritersTest, public ::testing::WithParamInterface<EditorCase> {};

// An editor's save of the same length right after the program's own, within
// one tick of the file system's clock: nothing about the file's size, place or
// times need tell the two apart.
TEST_P(EditorAfterASave, IsKeptByTheProgramsNextSave)
{
    for (int round = 0; round < 20; ++round) {
        QDir(folder()).removeRecursively();
        RegistryHive hive(path());
        hive.createKey(Key);
        hive.writeString(Key, "title", "program");
        GetParam().save(path(), fileWithTitle("editor!"));  // as long as "program"
        hive.writeString(Key, "font", "Arial");

        RegistryHive reader(path());
        ASSERT_EQ(reader.readValue(Key, "title"), text("editor!")) << "round " << round;
        ASSERT_EQ(reader.readValue(Key, "font"), text("Arial")) << "round " << round;
    }
}

// Another program's save at a moment inside the program's own: an editor that
// opened the file earlier writes into it in place (cutting it to length or
// not), or one saves by a rename of its own. Either is taken in, with the
// program's change on top.
TEST_F(OtherWritersTest, AnEditorsSaveInsideAProgramsSaveIsKept)
{
    using Step = RegistryHive::SaveStep;
    const Step steps[] = {Step::ReadUnderLock, Step::BeforeRename, Step::AfterRename};
    std::mt19937 random(26);  // the same rounds on every run
    for (int round = 0; round < 200; ++round) {
        QDir(folder()).removeRecursively();
        writeBytes(path(), fileWithTitle("program"));
        RegistryHive hive(path());
        ASSERT_EQ(hive.readValue(Key, "title"), text("program"));

        // A rename after the program's own, or an editor opening the file
        // after it, replaces the program's save with the editor's: that is
        // the editor's last word, not the program's to keep.
        const bool byRename = random() % 2 == 0;
        const bool truncating = random() % 2 == 0;
        const int opensAt = int(random() % 2);
        const int writesAt = byRename ? opensAt : opensAt + int(random() % (3 - opensAt));
        const QByteArray edited = fileWithTitle(QByteArray("editor") + QByteArray::number(round % 10));
        int editor = -1;
        bool written = false;
        hive.watchSaveSteps([&](Step step) {
            if (written)
                return;
            if (step == steps[opensAt] && !byRename && editor < 0)
                editor = ::open(QFile::encodeName(path()).constData(), O_WRONLY);
            if (step != steps[writesAt])
                return;
            written = true;
            if (byRename) {
                replaceBytes(path(), edited);
                return;
            }
            ASSERT_TRUE(!truncating || ::ftruncate(editor, 0) == 0);
            ASSERT_EQ(::pwrite(editor, edited.constData(), size_t(edited.size()), 0), edited.size());
            ::close(editor);
        });
        hive.writeString(Key, "font", "Arial");

        const std::string what = "round " + std::to_string(round) + (byRename ? ", by rename" : ", in place")
            + (truncating ? ", truncating" : "") + ", at step " + std::to_string(opensAt) + "/" + std::to_string(writesAt);
        ASSERT_TRUE(written) << what;
        RegistryHive reader(path());
        ASSERT_EQ(reader.readValue(Key, "title"), text(QString::fromLatin1(edited.mid(edited.indexOf("editor"), 7))))
            << what;
        ASSERT_EQ(reader.readValue(Key, "font"), text("Arial")) << what;
    }
}

// What an editor writes into the replaced file after the rename that cannot
// be read is not taken in: the program's save stands.
TEST_F(OtherWritersTest, AnUnreadableWriteIntoTheReplacedFileIsNotTakenIn)
{
    writeBytes(path(), fileWithTitle("program"));
    RegistryHive hive(path());
    ASSERT_EQ(hive.readValue(Key, "title"), text("program"));
    const int editor = ::open(QFile::encodeName(path()).constData(), O_WRONLY);
    ASSERT_GE(editor, 0);
    hive.watchSaveSteps([&](RegistryHive::SaveStep step) {
        if (step != RegistryHive::SaveStep::AfterRename)
            return;
        const QByteArray garbage = "not a registry export\n";
        EXPECT_EQ(::pwrite(editor, garbage.constData(), size_t(garbage.size()), 0), garbage.size());
        EXPECT_EQ(::ftruncate(editor, garbage.size()), 0);
    });
    hive.writeString(Key, "font", "Arial");
    ::close(editor);

    RegistryHive reader(path());
    EXPECT_EQ(reader.readValue(Key, "title"), text("program"));
    EXPECT_EQ(reader.readValue(Key, "font"), text("Arial"));
}

// An editor that empties the file and writes it again 300 ms later, around
// the moment of the program's save: the empty file is a save in progress,
// waited for, and the editor's text is merged.
TEST_F(OtherWritersTest, AnEditorsSaveInProgressIsWaitedForAndKept)
{
    using Step = RegistryHive::SaveStep;
    const struct {
        const char* label;
        std::optional<Step> at;  // nothing: just before the save
    } cases[] = {{"before the save", std::nullopt},
                 {"after the read", Step::ReadUnderLock},
                 {"before the rename", Step::BeforeRename}};
    for (const auto& c : cases) {
        QDir(folder()).removeRecursively();
        writeBytes(path(), fileWithTitle("program"));
        RegistryHive hive(path());
        ASSERT_EQ(hive.readValue(Key, "title"), text("program"));
        std::thread editor;
        const auto startEditor = [&] {
            const int fd = ::open(QFile::encodeName(path()).constData(), O_WRONLY | O_TRUNC);
            editor = std::thread([this, fd] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                const QByteArray edited = fileWithTitle("a much longer title from the editor");
                EXPECT_EQ(::write(fd, edited.constData(), size_t(edited.size())), edited.size());
                ::close(fd);
            });
        };
        if (!c.at)
            startEditor();
        hive.watchSaveSteps([&](Step step) {
            if (c.at && step == *c.at && !editor.joinable())
                startEditor();
        });
        hive.writeString(Key, "font", "Arial");
        editor.join();

        RegistryHive reader(path());
        EXPECT_EQ(reader.readValue(Key, "title"), text("a much longer title from the editor")) << c.label;
        EXPECT_EQ(reader.readValue(Key, "font"), text("Arial")) << c.label;
    }
}

// Where the save may not wait (the clock's own, with no time to wait), an
// editor's save in progress keeps the program's: reads go on with what was
// read last, and the kept save is stored once the editor is done, with the
// editor's text.
TEST_F(OtherWritersTest, AnEditorsSaveInProgressKeepsASaveThatMayNotWait)
{
    writeBytes(path(), fileWithTitle("program"));
    RegistryHive hive(path(), {}, std::chrono::milliseconds(0));
    ASSERT_EQ(hive.readValue(Key, "title"), text("program"));
    const int editor = ::open(QFile::encodeName(path()).constData(), O_WRONLY | O_TRUNC);
    ASSERT_GE(editor, 0);

    EXPECT_EQ(hive.readValue(Key, "title"), text("program"));
    EXPECT_THROW(hive.writeString(Key, "font", "Arial"), RegistryBusyError);
    EXPECT_TRUE(hive.hasKeptChanges());
    EXPECT_EQ(hive.readValue(Key, "font"), text("Arial"));
    hive.storeKeptChanges(std::chrono::milliseconds(0));
    EXPECT_TRUE(hive.hasKeptChanges());
    EXPECT_TRUE(readBytes(path()).isEmpty());

    const QByteArray edited = fileWithTitle("the editor's");
    ASSERT_EQ(::write(editor, edited.constData(), size_t(edited.size())), edited.size());
    ::close(editor);
    hive.storeKeptChanges(std::chrono::milliseconds(0));
    EXPECT_FALSE(hive.hasKeptChanges());
    RegistryHive reader(path());
    EXPECT_EQ(reader.readValue(Key, "title"), text("the editor's"));
    EXPECT_EQ(reader.readValue(Key, "font"), text("Arial"));
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorAfterASave,
                         ::testing::Values(EditorCase{"in_place", writeBytes}, EditorCase{"by_rename", replaceBytes}),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.label); });

// Where timestamps have whole seconds (ext2, ext3, NFS) and inode numbers
// come back, two copies writing in turn leave files that look alike.
class CoarseTimestamps : public OtherWritersTest {
protected:
    QString folder() const override
    {
        return QProcessEnvironment::systemEnvironment().value(QStringLiteral("TEMPOVANE_COARSE_FS"))
            + QStringLiteral("/tempovane");
    }
    void SetUp() override
    {
        if (!QProcessEnvironment::systemEnvironment().contains(QStringLiteral("TEMPOVANE_COARSE_FS")))
            GTEST_SKIP() << "no file system with coarse timestamps (tests/hive/coarse_timestamps_test.sh mounts one)";
        QDir(folder()).removeRecursively();
    }
};

TEST_F(CoarseTimestamps, TwoCopiesKeepEachOthersValues)
{
    constexpr int Values = 300;
    RegistryHive first(path());
    RegistryHive second(path());
    first.beginChanges();
    first.createKey(Key);
    for (int n = 0; n < Values; ++n)
        first.writeString(Key, QStringLiteral("v%1").arg(n), QStringLiteral("0"));
    first.endChanges();
    // Every write keeps the file's length; one copy writing twice in a row
    // may get back the inode number its own earlier file had.
    for (int n = 0; n < Values; ++n) {
        RegistryHive& writer = n % 3 == 0 ? first : second;
        writer.writeString(Key, QStringLiteral("v%1").arg(n), QStringLiteral("1"));
    }
    RegistryHive reader(path());
    for (int n = 0; n < Values; ++n)
        ASSERT_EQ(reader.readValue(Key, QStringLiteral("v%1").arg(n)), text(QStringLiteral("1"))) << n;
}

TEST_F(OtherWritersTest, WritesGoThroughALinkToItsTargetAndTheLinkStays)
{
    const QString repository = m_dir.path() + QStringLiteral("/dotfiles/tempovane");
    writeBytes(repository + QStringLiteral("/registry.reg"), fileWithTitle("kept in git"));
    ASSERT_TRUE(QDir().mkpath(folder()));
    // Relative, as dotfile managers make them.
    ASSERT_EQ(::symlink("../dotfiles/tempovane/registry.reg", QFile::encodeName(path()).constData()), 0);

    RegistryHive hive(path());
    EXPECT_EQ(hive.readValue(Key, "title"), text("kept in git"));
    hive.writeString(Key, "font", "Arial");
    hive.writeString(Key, "fontsize", "14");

    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    const QByteArray target = readBytes(repository + QStringLiteral("/registry.reg"));
    EXPECT_TRUE(target.contains("\"title\"=\"kept in git\"\n\"font\"=\"Arial\"\n\"fontsize\"=\"14\"\n"))
        << target.toStdString();
    // The lock is beside the file itself, shared by every link to it.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), QStringList({"registry.reg"}));
    EXPECT_EQ(QDir(repository).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"registry.reg", "registry.reg.lock"}));
}

struct TargetModeCase {
    const char* label;
    mode_t mode;
    bool writable;
};

class ALinksTarget : public OtherWritersTest, public ::testing::WithParamInterface<TargetModeCase> {};

// A dotfile repository's file keeps the mode it was given there; one set
// read-only is not replaced, and the save says why.
TEST_P(ALinksTarget, KeepsItsModeOrIsLeftAloneWhenReadOnly)
{
    const QString target = m_dir.path() + QStringLiteral("/dotfiles/registry.reg");
    writeBytes(target, fileWithTitle("kept in git"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), GetParam().mode), 0);
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::link(target, path()));

    RegistryHive hive(path());
    if (GetParam().writable) {
        hive.writeString(Key, "title", "saved");
        EXPECT_TRUE(readBytes(target).contains("saved"));
    } else {
        try {
            hive.writeString(Key, "title", "saved");
            FAIL() << "a read-only file was replaced";
        } catch (const RegistryStorageError& error) {
            EXPECT_TRUE(error.message().contains("read-only")) << error.message().toStdString();
        }
        EXPECT_EQ(readBytes(target), fileWithTitle("kept in git"));
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, GetParam().mode);
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(Cases, ALinksTarget,
                         ::testing::Values(TargetModeCase{"shared_0644", 0644, true},
                                           TargetModeCase{"group_0640", 0640, true},
                                           TargetModeCase{"read_only_0444", 0444, false}),
                         [](const ::testing::TestParamInfo<TargetModeCase>& info) { return std::string(info.param.label); });

// Only root may give a file to another user, as a shared setup's
// administrator would.
TEST_F(OtherWritersTest, ALinksTargetKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QString target = m_dir.path() + QStringLiteral("/dotfiles/registry.reg");
    writeBytes(target, fileWithTitle("kept in git"));
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 4321, 8765), 0);
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::link(target, path()));

    RegistryHive(path()).writeString(Key, "title", "saved");

    EXPECT_TRUE(readBytes(target).contains("saved"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
}

TEST_F(OtherWritersTest, ALinkIntoAMissingFolderIsNamedAndStays)
{
    const QString missing = m_dir.path() + QStringLiteral("/not-cloned-yet");
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::link(missing + QStringLiteral("/registry.reg"), path()));

    RegistryHive hive(path());
    try {
        hive.createKey(Key);
        FAIL() << "the save did not fail";
    } catch (const RegistryStorageError& error) {
        EXPECT_TRUE(error.message().contains(path())) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains('"' + missing + '"')) << error.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// Each link is followed from the folder that really holds it, as the kernel
// follows it: here the settings folder is a link, and the file in it a
// relative link to another link.
TEST_F(OtherWritersTest, ARelativeLinkChainThroughALinkedFolderLeadsToTheRealFile)
{
    const QString data = m_dir.path() + QStringLiteral("/data");
    const QString real = m_dir.path() + QStringLiteral("/dotfiles/registry.reg");
    writeBytes(real, fileWithTitle("the real one"));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/tempovane")));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/shared")));
    ASSERT_EQ(::symlink("data/tempovane", QFile::encodeName(folder()).constData()), 0);
    ASSERT_EQ(::symlink("../shared/registry.reg", QFile::encodeName(data + "/tempovane/registry.reg").constData()), 0);
    ASSERT_EQ(::symlink("../../dotfiles/registry.reg", QFile::encodeName(data + "/shared/registry.reg").constData()), 0);
    // Where the links would lead if read as text.
    writeBytes(m_dir.path() + QStringLiteral("/shared/registry.reg"), fileWithTitle("a decoy"));

    RegistryHive hive(path());
    EXPECT_EQ(hive.readValue(Key, "title"), text("the real one"));
    hive.writeString(Key, "NormPos", "1,2,3,4");

    EXPECT_TRUE(readBytes(real).contains("\"NormPos\"=\"1,2,3,4\"")) << readBytes(real).toStdString();
    EXPECT_EQ(readBytes(m_dir.path() + QStringLiteral("/shared/registry.reg")), fileWithTitle("a decoy"));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/tempovane/registry.reg")).isSymLink());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/shared/registry.reg")).isSymLink());
    EXPECT_EQ(QDir(QFileInfo(real).absolutePath()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"registry.reg", "registry.reg.lock"}));
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "NormPos"), text("1,2,3,4"));
}

TEST_F(OtherWritersTest, ADanglingLinkIsNamedTheSettingsStartAfreshAndASaveMakesItsTarget)
{
    const QString target = m_dir.path() + QStringLiteral("/dotfiles/registry.reg");
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    ASSERT_TRUE(QFile::link(target, path()));

    RegistryHive hive(path(), recorder());
    EXPECT_FALSE(hive.readValue(Key, "title"));
    EXPECT_FALSE(hive.keyExists(Key));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains('"' + path() + '"')) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains('"' + target + '"')) << reports[0].toStdString();

    hive.createKey(Key);
    hive.writeString(Key, "title", "new");
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(RegistryHive(target).readValue(Key, "title"), text("new"));
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(OtherWritersTest, ADamagedTargetIsMovedAsideBesideItAndTheLinkStays)
{
    const QString target = m_dir.path() + QStringLiteral("/dotfiles/registry.reg");
    writeBytes(target, "not a registry export");
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::link(target, path()));

    RegistryHive hive(path(), recorder());
    EXPECT_FALSE(hive.readValue(Key, "title"));
    ASSERT_EQ(reports.size(), 1);
    const QStringList aside = QDir(QFileInfo(target).absolutePath()).entryList({"registry.reg.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(reports[0].contains(aside[0])) << reports[0].toStdString();
    hive.createKey(Key);
    hive.writeString(Key, "title", "fresh");
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(RegistryHive(target).readValue(Key, "title"), text("fresh"));
}

TEST_F(OtherWritersTest, ASaveWaitsABoundedTimeForAnotherProgramsLock)
{
    RegistryHive hive(path(), {}, std::chrono::milliseconds(200));
    hive.createKey(Key);
    hive.writeString(Key, "title", "before");

    const int other = ::open(QFile::encodeName(path() + ".lock").constData(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    try {
        hive.writeString(Key, "title", "during");
        FAIL() << "the save did not give up";
    } catch (const RegistryWriteError& error) {
        EXPECT_TRUE(error.message().contains("in use by another program")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(path())) << error.message().toStdString();
    }
    // Kept, not stored: reads see it, the file does not have it.
    EXPECT_EQ(hive.readValue(Key, "title"), text("during"));
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "title"), text("before"));
    EXPECT_TRUE(hive.hasKeptChanges());
    hive.storeKeptChanges(std::chrono::milliseconds(0));
    EXPECT_TRUE(hive.hasKeptChanges());
    ::close(other);

    hive.storeKeptChanges(std::chrono::seconds(10));
    EXPECT_FALSE(hive.hasKeptChanges());
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "title"), text("during"));
}

// The next save takes what an earlier one could not store along with its own.
TEST_F(OtherWritersTest, ASaveRefusedOnAnotherProgramsLockGoesWithTheNextSave)
{
    RegistryHive hive(path(), {}, std::chrono::milliseconds(50));
    hive.createKey(Key);
    const int other = ::open(QFile::encodeName(path() + ".lock").constData(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_THROW(hive.writeString(Key, "NormPos", "1,2,3,4"), RegistryBusyError);
    ::close(other);

    RegistryHive patient(path(), {}, std::chrono::seconds(10));
    patient.writeString(Key, "title", "another copy");
    hive.writeString(Key, "Visible", "0");

    RegistryHive reader(path());
    EXPECT_EQ(reader.readValue(Key, "NormPos"), text("1,2,3,4"));
    EXPECT_EQ(reader.readValue(Key, "Visible"), text("0"));
    EXPECT_EQ(reader.readValue(Key, "title"), text("another copy"));
}

int entriesOf(const char* folder)
{
    int count = 0;
    if (DIR* directory = ::opendir(folder)) {
        while (::readdir(directory))
            ++count;
        ::closedir(directory);
    }
    return count;
}

// Waits that another program keeps failing leave no thread and no descriptor
// behind, and the lock is taken as soon as the other program lets go.
TEST_F(OtherWritersTest, SavesThatGiveUpOnALockLeaveNothingBehind)
{
    RegistryHive hive(path(), {}, std::chrono::milliseconds(10));
    hive.createKey(Key);
    const int other = ::open(QFile::encodeName(path() + ".lock").constData(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const int threads = entriesOf("/proc/self/task");
    const int descriptors = entriesOf("/proc/self/fd");

    for (int n = 0; n < 10; ++n)
        EXPECT_THROW(hive.writeString(Key, "title", QString::number(n)), RegistryWriteError);
    EXPECT_LE(entriesOf("/proc/self/task"), threads);
    EXPECT_LE(entriesOf("/proc/self/fd"), descriptors);

    ::close(other);
    RegistryHive patient(path(), {}, std::chrono::minutes(1));
    patient.writeString(Key, "title", "after");
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "title"), text("after"));
}

TEST_F(OtherWritersTest, UnreadableLinesAreReportedOnceAndKeptThroughEverySave)
{
    const QByteArray file = "Windows Registry Editor Version 5.00\n\n; my settings\n\n"
                            "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
                            "\"title\"=\"x\" ; shown in the title bar\n"
                            "\"font\"=typo\n\n";
    writeBytes(path(), file);
    RegistryHive hive(path(), recorder());
    RegistryHive second(path(), recorder());

    EXPECT_EQ(hive.readValue(Key, "title"), text("x"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains('"' + path() + '"')) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains("line 7")) << reports[0].toStdString();

    hive.writeString(Key, "title", "y");
    second.writeString(Key, "fontsize", "9");
    hive.writeString(Key, "Visible", "0");
    EXPECT_EQ(reports.size(), 2);  // each copy once
    EXPECT_EQ(readBytes(path()).toStdString(),
              "Windows Registry Editor Version 5.00\n\n; my settings\n\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
              "\"title\"=\"y\" ; shown in the title bar\n"
              // New values go after the last one that reads, so that none
              // can turn a line cut off below them into one that reads.
              "\"fontsize\"=\"9\"\n\"Visible\"=\"0\"\n\"font\"=typo\n\n");
}

TEST_F(OtherWritersTest, AFileDatedFarInTheFutureReadsAndIsReplaced)
{
    writeBytes(path(), fileWithTitle("future"));
    // Past where nanoseconds since 1970 fit in 64 bits.
    const timespec farFuture{16000000000, 999999999};
    const timespec far[2] = {farFuture, farFuture};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path()).constData(), far, 0), 0);

    RegistryHive hive(path());
    EXPECT_EQ(hive.readValue(Key, "title"), text("future"));
    hive.writeString(Key, "title", "now");
    EXPECT_EQ(RegistryHive(path()).readValue(Key, "title"), text("now"));
}

} // namespace
