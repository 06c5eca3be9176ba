// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"
#include "hive/file_replacement.h"
#include "hive/format/reg_lines.h"
#include "hive/link_path.h"
#include "hive/open_file.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace tempovane {

// Told once of each problem with the file that reading meets: a file that
// cannot be read, a damaged one moved aside, lines that cannot be read.
using HiveProblemReport = std::function<void(const QString& message)>;

// The current user's part of the registry, kept in one text file in the
// registry export format. Several running copies, and editors, may share the
// file: every save takes an exclusive lock, reads the file afresh, makes the
// program's own changes again on what is there now, and replaces the file
// atomically, once for a whole sequence of changes. Reading never fails:
// what cannot be read is reported and reads as an empty hive, and nothing
// on disk is replaced while it stays so. A file that is a symbolic link
// stays one: writes go to the file it names.
//
// An editor does not take the lock. A save looks again just before its
// rename, and just after it at the file it read: another program's save that
// came in meanwhile is merged as any change on disk is, and the file is
// replaced again. What another program's own rename puts in place between
// that last look and the save's rename, or writes much later through a
// descriptor it opened before, cannot be noticed.
class RegistryHive : public Registry {
public:
    // lockWait bounds each wait of a save: for another program's lock, and
    // for another program's save in progress to settle. A save that would
    // wait longer is refused as the file being in use, and kept.
    explicit RegistryHive(QString filePath, HiveProblemReport report = {},
                          std::chrono::milliseconds lockWait = std::chrono::seconds(1));

    bool keyExists(const QString& keyPath) override;
    void createKey(const QString& keyPath) override;
    // Held back until a change is stored: a load writes nothing.
    void openKey(const QString& keyPath) override;
    std::optional<RegistryValue> readValue(const QString& keyPath, const QString& name) override;
    void writeString(const QString& keyPath, const QString& name, const QString& text) override;
    QStringList subkeyNames(const QString& keyPath) override;
    void deleteKey(const QString& keyPath) override;
    void beginChanges() override;
    void endChanges() override;

    // A save refused for any reason (another program holding the file, a
    // full disk) keeps its changes (reads see them); the next save stores
    // them with its own, or this, which waits at most the given time for the
    // lock and stays silent while they still cannot be stored: the refused
    // save said why.
    bool hasKeptChanges() const;
    void storeKeptChanges(std::chrono::milliseconds wait);
    // While changes are kept: which settings are not saved, and why.
    std::optional<QString> unsavedChanges() const;

    const QString& filePath() const { return m_filePath; }
    const FileWriteCounts& writeCounts() const { return m_writeCounts; }

    // The moments of a save where another program's write is looked for,
    // for tests to write there.
    enum class SaveStep { ReadUnderLock, BeforeRename, AfterRename };
    void watchSaveSteps(std::function<void(SaveStep)> watcher) { m_saveSteps = std::move(watcher); }

private:
    struct Change {
        enum class Kind { Open, Create, Set, Remove };
        Kind kind;
        QString keyPath;
        QString name;  // of the value set
        QString text;
    };
    // What the copy in memory was read from.
    struct Source {
        bool exists = false;
        ContentDigest digest;
        bool operator==(const Source&) const = default;
    };
    enum class DamageIs { Reported, Thrown };

    bool hasChangesToStore() const;
    void change(Change change, DamageIs damageIs);
    // Applies a change to the copy in memory; true when it changed it.
    bool apply(const Change& change);
    void commit();
    // Stores the changes under the lock in one replacement of the file.
    // Throws FileFailure.
    void writeChanges();
    // Where the file really is; creates its folder where the path leads
    // through no link. Throws FileFailure.
    ResolvedPath writableTarget();
    // Expects the lock: takes in what the file holds now, with the changes
    // on top, and gives the digest of what was read. A damaged file is moved
    // aside (file is then none) or refuses the save. Throws FileFailure.
    ContentDigest takeInLocked(const QString& target, std::optional<OpenFile>& file);
    // Expects the lock: whether the file at target is still the one read,
    // with the bytes seen.
    bool isUnchanged(const QString& target, const std::optional<OpenFile>& file, const ContentDigest& seen) const;
    // Expects the lock: whether another program wrote into the file replaced
    // since it was read; if so its save is taken in.
    bool takeInWrittenSince(const OpenFile& replaced, const ContentDigest& seen);
    // Brings the copy in memory up to date with the disk without the lock,
    // sparing the read while the file's stamp stays the same. Damage found is
    // reported, or thrown for a write to fail with.
    void refresh(DamageIs damageIs = DamageIs::Reported);
    // Expects the lock: takes in the content read, as adopt does. A damaged
    // file is moved aside, or stays where it cannot be; the message that says
    // so is handed back.
    // Whether the file holds just what the copy in memory was read from,
    // told from its digest without holding its bytes; takes its stamp then.
    bool holdsCopy(const OpenFile& file);
    std::optional<QString> syncLocked(const QString& target, const std::optional<FileContent>& content);
    // Takes what was read as the copy in memory, with the changes on top: no
    // file as an empty hive, a sound one as it stands, the same bytes as last
    // time without reading them again. A damaged one leaves the copy empty,
    // and its fault is handed back for the caller to settle.
    std::optional<RegFileError> adopt(const std::optional<FileContent>& content);
    // Makes the changes again in the copy, noting whether they change it.
    void replayChanges();
    // The file's content; where it looks like another program's save in
    // progress, as that leaves it once it has settled.
    FileContent readSettled(const OpenFile& file) const;
    // Whether the bytes look like another program's save under way, where a
    // whole export stood.
    bool isSaveInProgress(const FileContent& content) const;
    // Throws FileFailure for damage that stays in place, else AppError.
    [[noreturn]] void throwDamage(const QString& message) const;
    void step(SaveStep step);
    void reportUnreadableLines();
    void report(const QString& message);

    QString m_filePath;
    HiveProblemReport m_report;
    std::chrono::milliseconds m_lockWait;
    std::function<void(SaveStep)> m_saveSteps;
    QString m_lastReported;
    std::vector<size_t> m_reportedLines;  // sorted hashes of what is wrong and the line
    RegLines m_file;
    std::optional<Source> m_source;  // none before the first read and after a failed one
    std::optional<FileStamp> m_stamp;  // of the file m_source came from, when known
    // The file on disk is damaged and could not be moved aside: m_file stands
    // in for it empty, and writes must not replace it.
    bool m_damagedInPlace = false;
    int m_changeDepth = 0;
    std::vector<Change> m_changes;  // made in m_file, not yet stored
    bool m_changed = false;         // m_changes make m_file differ from the disk
    QString m_keptBecause;          // why the last save of m_changes failed
    FileWriteCounts m_writeCounts;
};

} // namespace tempovane
