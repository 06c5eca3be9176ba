// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"
#include "hive/atomic_file.h"
#include "hive/file_lock.h"
#include "hive/format/reg_lines.h"

#include <QByteArray>
#include <QSet>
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
// file: every change is made under an exclusive lock to what is on disk at
// that moment, read afresh, and replaces the file atomically, once for a
// whole sequence of changes. Reading never fails: what cannot be read is
// reported and reads as an empty hive, and nothing on disk is replaced while
// it stays so. A file that is a symbolic link stays one: writes go to the
// file it names.
//
// An editor does not take the lock. A save looks again just before its
// rename and just after it, through the file it read: another program's
// write that came in meanwhile, in place or by a rename of its own, is read
// and merged as any change on disk is, and the file is replaced again. A
// program that writes into the file much later, through a descriptor it
// opened before the save, cannot be noticed.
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
    // AtRename comes after the last look before the rename: what another
    // program's rename puts in place then, the rename's exchange of names
    // hands back.
    enum class SaveStep { ReadUnderLock, BeforeRename, AtRename, AfterRename };
    void watchSaveSteps(std::function<void(SaveStep)> watcher) { m_saveSteps = std::move(watcher); }

private:
    // A key to create (no name), a plain string to write, or a key to remove.
    struct Change {
        QString keyPath;
        std::optional<QString> name;
        QString text;
        bool heldBack = false;  // a key opened: stored with the next change
        bool removal = false;
    };
    // What the copy in memory was read from.
    struct Source {
        bool exists = false;
        ContentDigest digest;
        bool operator==(const Source&) const = default;
    };

    enum class DamageIs { Reported, Thrown };
    void change(Change change, DamageIs damageIs);
    // Applies a change to the copy in memory; true when it changed it.
    bool apply(const Change& change);
    void commit();
    // Expects the changes to stand in the copy: stores them under the lock
    // in one replacement of the file. Throws FileFailure.
    void writeChanges();
    // Brings the copy in memory up to date with the disk without the lock,
    // sparing the read while the file's stamp stays the same. Damage found is
    // reported, or thrown for a write to fail with.
    void refresh(DamageIs damageIs = DamageIs::Reported);
    // Expects the lock to be held: brings the copy up to date by the file's
    // bytes. A damaged file is moved aside, or stays where it cannot be; the
    // message that says so is handed back.
    std::optional<QString> syncLocked(const QString& target, const std::optional<FileContent>& content);
    // The file's content; where it looks like another program's save in
    // progress, as that leaves it once it has settled. Nothing when there
    // is no file.
    std::optional<FileContent> readSettled(const std::optional<OpenFile>& file) const;
    // Whether the bytes look like another program's save under way, where a
    // whole export stood.
    bool isSaveInProgress(const FileContent& content) const;
    // Expects the lock to be held: whether the file at target is still the
    // one read, with the bytes seen (nothing where there was no file). Where
    // it is not, file and content are what is there now.
    bool isUnchanged(const QString& target, std::optional<OpenFile>& file, const std::optional<ContentDigest>& seen,
                     std::optional<FileContent>& content) const;
    // The save of another program that the rename replaced, if any: what it
    // wrote into the file read, or a file of its own.
    std::optional<FileContent> replacedSave(const Replacement::Outcome& outcome, const std::optional<OpenFile>& file,
                                            const std::optional<ContentDigest>& seen) const;
    static std::optional<ContentDigest> digestOfContent(const std::optional<FileContent>& content);
    // Where the file really is; creates its folder where the path leads
    // through no link. Throws FileFailure.
    ResolvedPath writableTarget();
    void step(SaveStep step);
    // Where a link at the file's path points to nothing: that file; else the path.
    QString danglingTarget() const;
    // Throws FileFailure for damage that stays in place, else AppError.
    [[noreturn]] void throwDamage(const QString& message) const;
    // Takes what was read as the copy in memory, with the held-back changes
    // on top: no file as an empty hive, a sound one as it stands, the same
    // bytes as last time without reading them again. A damaged one leaves the
    // copy empty and its fault is handed back for the caller to settle.
    std::optional<RegFileError> adopt(const std::optional<FileContent>& content);
    // Applies the held-back changes to the copy; true when one changed it.
    bool replayChanges();
    void reportUnreadableLines();
    void report(const QString& message);

    QString m_filePath;
    HiveProblemReport m_report;
    std::chrono::milliseconds m_lockWait;
    LockWaiter m_lockWaiter;
    std::function<void(SaveStep)> m_saveSteps;
    QString m_lastReported;
    std::vector<size_t> m_reportedLines;  // sorted hashes of what is wrong and the line
    RegLines m_file;
    std::optional<Source> m_source;  // none before the first read and after a failed write
    std::optional<FileStamp> m_stamp;  // of the file m_source came from, when known
    // The file on disk is damaged and could not be moved aside: m_file stands
    // in for it empty, and writes must not replace it.
    bool m_damagedInPlace = false;
    int m_changeDepth = 0;
    std::vector<Change> m_changes;  // held back until the outermost end
    bool m_changed = false;          // m_changes make m_file differ from the disk
    QString m_keptBecause;           // why the last save of m_changes failed
    FileWriteCounts m_writeCounts;
};

} // namespace tempovane
