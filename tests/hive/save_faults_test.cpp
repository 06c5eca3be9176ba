// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// Every system call of a save fails in turn, through a preloaded shim
// (faults/save_fault_shim.cpp): with a full disk, an I/O error and a signal.
// Whatever fails, the file on disk is the old one or the new one; a save
// that fails says why, keeps its values and stores them at the next save;
// a signal fails nothing. A temporary file whose removal failed is gone
// after the next save.

#include "core/app_error.h"
#include "core/settings_store.h"
#include "hive/registry_hive.h"
#include "support/hive_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <system_error>

using namespace tempovane;

namespace {

const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");

using Arm = void (*)(int call, int error);
using Disarm = int (*)(const char** failed);
using Refuse = void (*)(const char* name, int error);

// What stands before the save: nothing, or a file's bytes, or a link to it.
struct FaultCase {
    const char* label;
    std::optional<QByteArray> seed;
    bool link = false;
};

const QByteArray Seeded = "Windows Registry Editor Version 5.00\n\n"
                          "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n"
                          "\"title\"=\"Old\"\n";

const FaultCase Cases[] = {
    {"first_start", std::nullopt},
    {"an_ok", Seeded},
    {"a_link", Seeded, true},
    {"cr_ended_with_a_latin1_line",
     QByteArray("Windows Registry Editor Version 5.00\r\r; caf\xe9\r"
                "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\r\"title\"=\"Old\"\r")},
    {"a_key_line_that_cannot_be_read",
     QByteArray("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n"
                "\"title\"=\"Old\"\n\n[HKEY_CURRENT_USER\\]\n\"x\"=\"y\"\n\n[HKEY_CURRENT_USER\\Software\\Zeta]\n")},
};

struct Place {
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("config/tempovane/registry.reg")); }
    // Where the bytes are: the file a link leads to.
    QString stored() const { return dir.filePath(QStringLiteral("dotfiles/registry.reg")); }

    explicit Place(const FaultCase& c)
    {
        if (!c.seed)
            return;
        QDir().mkpath(QFileInfo(file()).absolutePath());
        if (!c.link) {
            writeBytes(file(), *c.seed);
            return;
        }
        writeBytes(stored(), *c.seed);
        QFile::link(stored(), file());
    }
    QByteArray bytes(const FaultCase& c) const { return readBytes(c.link ? stored() : file()); }
};

// The OK: the Configure dialog's values. The close: the placement.
void ok(Registry& hive)
{
    SettingsStore store(hive, Key);
    store.SaveText("data", "title", "New");
    store.SaveNumber("data", "fontsize", 17);
    store.Close();
}

void close(Registry& hive)
{
    SettingsStore store(hive, Key);
    store.SaveText(QString(), "NormPos", "1,2,3,4");
    store.Close();
}

std::string reasonFor(int error)
{
    return std::generic_category().message(error);
}

class SaveFaults : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override
    {
        arm = reinterpret_cast<Arm>(dlsym(RTLD_DEFAULT, "tempovane_fault_arm"));
        disarm = reinterpret_cast<Disarm>(dlsym(RTLD_DEFAULT, "tempovane_fault_disarm"));
        if (!arm || !disarm)
            GTEST_SKIP() << "run without the preloaded fault shim";
    }
    Arm arm = nullptr;
    Disarm disarm = nullptr;
};

TEST_P(SaveFaults, EachCallFailingLeavesTheOldFileOrTheNewAndLosesNoValue)
{
    const FaultCase& c = GetParam();
    // What the saves write where nothing fails.
    Place twin(c);
    RegistryHive twinHive(twin.file());
    ok(twinHive);
    const QByteArray afterOk = twin.bytes(c);
    close(twinHive);
    const QByteArray afterClose = twin.bytes(c);

    for (const int error : {ENOSPC, EIO, EINTR}) {
        const QString reason = QString::fromStdString(reasonFor(error));
        int failedSaves = 0;
        for (int call = 1;; ++call) {
            SCOPED_TRACE(testing::Message() << reasonFor(error) << ", call " << call);
            Place place(c);
            const QByteArray before = place.bytes(c);
            RegistryHive hive(place.file());
            std::optional<QString> message;
            arm(call, error);
            try {
                ok(hive);
            } catch (const AppError& failure) {
                message = failure.message();
            }
            const char* failed = nullptr;
            const int calls = disarm(&failed);
            if (call > calls)
                break;
            SCOPED_TRACE(testing::Message() << "failed: " << failed << " of " << calls << " calls");

            const QByteArray now = place.bytes(c);
            EXPECT_TRUE(now == afterOk || now == before) << now.toStdString();
            if (c.link) {
                EXPECT_TRUE(QFileInfo(place.file()).isSymLink());
            }
            if (error == EINTR) {
                EXPECT_FALSE(message) << message->toStdString();
                EXPECT_EQ(now, afterOk);
            }
            if (message) {
                ++failedSaves;
                EXPECT_EQ(now, before);
                EXPECT_TRUE(message->startsWith(QStringLiteral("Failed to ")) && message->endsWith(reason))
                    << message->toStdString();
                // Writing the new content names the settings file, not its temporary copy.
                if (std::string(failed) == "write") {
                    const QFileInfo stored(c.link ? place.stored() : place.file());
                    EXPECT_EQ(*message, (c.seed ? QStringLiteral("Failed to set data for 'title': ")
                                                : QStringLiteral("Failed to create key data: "))
                                            + stored.dir().canonicalPath() + u'/' + stored.fileName()
                                            + QStringLiteral(": ") + reason);
                }
                EXPECT_TRUE(hive.hasKeptChanges());
                EXPECT_EQ(hive.readValue(Key + QStringLiteral("\\data"), "fontsize"), text("17"));
            } else {
                EXPECT_EQ(now, afterOk);
            }
            // Room again: the close stores the OK's values with its own.
            close(hive);
            EXPECT_FALSE(hive.hasKeptChanges());
            EXPECT_EQ(place.bytes(c), afterClose);
            // A temporary file that a failed removal left goes at the next save.
            EXPECT_TRUE(QDir(QFileInfo(c.link ? place.stored() : place.file()).absolutePath())
                            .entryList({QStringLiteral("*.tmp*")}, QDir::Files)
                            .isEmpty());
            if (HasFailure())
                return;
        }
        // The shim reached the save's calls.
        EXPECT_EQ(failedSaves > 0, error != EINTR) << reasonFor(error);
    }
}

// A file system that has neither of the rename modes (exchanging two names,
// refusing to replace one): a save replaces the file and a damaged file is
// moved aside all the same.
TEST(SaveWithoutRenameModes, ReplacesTheFileAndMovesADamagedOneAsideAllTheSame)
{
    const auto refuse = reinterpret_cast<Refuse>(dlsym(RTLD_DEFAULT, "tempovane_fault_refuse"));
    if (!refuse)
        GTEST_SKIP() << "run without the preloaded fault shim";
    Place place(Cases[1]);
    Place twin(Cases[1]);
    RegistryHive twinHive(twin.file());
    ok(twinHive);

    refuse("renameat2", EINVAL);
    RegistryHive hive(place.file());
    ok(hive);
    EXPECT_EQ(readBytes(place.file()), readBytes(twin.file()));
    EXPECT_TRUE(QDir(QFileInfo(place.file()).absolutePath()).entryList({QStringLiteral("*.tmp*")}, QDir::Files).isEmpty());

    const QByteArray damaged = "not a registry export\n";
    writeBytes(place.file(), damaged);
    QStringList reports;
    RegistryHive reader(place.file(), [&](const QString& message) { reports << message; });
    EXPECT_FALSE(reader.readValue(Key + QStringLiteral("\\data"), "title"));
    refuse("renameat2", 0);
    const QStringList aside = QDir(QFileInfo(place.file()).absolutePath())
                                  .entryList({QStringLiteral("registry.reg.damaged-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << reports.join(u'\n').toStdString();
    EXPECT_EQ(readBytes(QFileInfo(place.file()).absolutePath() + u'/' + aside[0]), damaged);
    EXPECT_FALSE(QFileInfo::exists(place.file()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFaults, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.label); });

} // namespace
