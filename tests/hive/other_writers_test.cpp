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
#include <fcntl.h>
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
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"registry.reg", "registry.reg.lock"}));
    EXPECT_EQ(QDir(repository).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), QStringList({"registry.reg"}));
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
    EXPECT_EQ(hive.readValue(Key, "title"), text("before"));
    ::close(other);

    hive.writeString(Key, "title", "after");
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
              "[HKEY_CURRENT_USER\\Software]\n\n[HKEY_CURRENT_USER\\Software\\Brackenlume]\n\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
              "\"title\"=\"y\" ; shown in the title bar\n"
              "\"font\"=typo\n\"fontsize\"=\"9\"\n\"Visible\"=\"0\"\n\n");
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
