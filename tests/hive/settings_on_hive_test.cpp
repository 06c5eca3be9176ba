#include "core/app_error.h"
#include "core/settings_store.h"
#include "hive/registry_hive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");

// The settings store over the hive file the program uses.
class SettingsOnHiveTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString file = home.filePath(QStringLiteral("tempovane/registry.reg"));
    RegistryHive hive{file};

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
        store.SaveText("data", "title", "Millennium \"2000\" \\ party");
        store.SaveNumber("data", "fontsize", 16);
    }
    RegistryHive nextRun(file);
    SettingsStore store(nextRun, Key);
    EXPECT_EQ(store.LoadText("DATA", "Title", "Tempovane"), QStringLiteral("Millennium \"2000\" \\ party"));
    EXPECT_EQ(store.LoadNumber("data", "fontsize", 12), 16);
    EXPECT_TRUE(onDisk().contains("\"fontsize\"=\"16\""));
}

TEST_F(SettingsOnHiveTest, StorageThatCannotBeWrittenFailsTheSaveAndKeepsWhatWasWritten)
{
    SettingsStore store(hive, Key);
    store.SaveText("data", "date", "36526");
    const QByteArray before = onDisk();

    // Every write takes the lock file beside the hive; a folder in its place
    // refuses the write, for root too.
    ASSERT_TRUE(QFile::remove(file + QStringLiteral(".lock")));
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral(".lock")));
    try {
        store.SaveText("data", "title", "Party");
        FAIL() << "the save did not fail";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Failed to set data for 'title'"));
    }
    try {
        store.SaveText("other", "title", "Party");
        FAIL() << "the save did not fail";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Failed to create key other"));
    }
    EXPECT_EQ(onDisk(), before);
    EXPECT_EQ(store.LoadText("data", "date", ""), QStringLiteral("36526"));
}

TEST_F(SettingsOnHiveTest, AnUnreadableFileGivesDefaultsAndOneMessageAndSavesFailAsUsual)
{
    ASSERT_TRUE(QDir().mkpath(file));
    QStringList reports;
    RegistryHive unreadable(file, [&](const QString& message) { reports << message; });

    SettingsStore store(unreadable, Key);
    EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), QStringLiteral("Tempovane"));
    EXPECT_EQ(store.LoadNumber("data", "fontsize", 12), 12);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(file)) << reports[0].toStdString();
    try {
        store.SaveText("data", "title", "Party");
        FAIL() << "the save did not fail";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Failed to create key data"));
    }
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(QFileInfo(file).isDir());
}

} // namespace
