// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The save: under the lock, read the file again, make the program's changes
// on what is there now, write a temporary file, sync it, rename it into
// place and sync the folder, looking for another program's save just before
// the rename and just after it.
#include "hive/registry_hive.h"

#include "hive/file_lock.h"
#include "hive/hive_messages.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tempovane {

namespace {

// Another program's save met during one of ours is merged and the file
// written again; one that goes on writing all the while has the last word
// after this many rounds.
constexpr int MergesInASave = 8;

} // namespace

void RegistryHive::writeChanges()
{
    const ResolvedPath resolved = writableTarget();
    const QString& target = resolved.file;
    const FileLock lock(target + QStringLiteral(".lock"), m_filePath, m_lockWait);
    std::optional<OpenFile> file = OpenFile::open(target);
    // Replacing the file would not need its write permission: a file set
    // read-only is left alone, as the user asked.
    if (file && !file->isWritable())
        throw FileFailure{target, QCoreApplication::translate("RegistryHive", "the file is read-only"), FileFailure::Kind::UserSetting};
    ContentDigest seen = takeInLocked(target, file);
    step(SaveStep::ReadUnderLock);
    for (int merge = 0; m_changed; ++merge) {
        const bool watching = merge < MergesInASave;
        const std::vector<QByteArrayView> pieces = m_file.pieces();
        // A file the links lead to keeps its mode; the program's own stays private.
        Replacement replacement(target, pieces, m_writeCounts, resolved.links > 0 && file ? &*file : nullptr);
        step(SaveStep::BeforeRename);
        if (watching && !isUnchanged(target, file, seen)) {
            file = OpenFile::open(target);
            seen = takeInLocked(target, file);
            continue;
        }
        OpenFile written = replacement.putInPlace();
        const ContentDigest writtenDigest = digestOf(pieces);
        m_source = Source{true, writtenDigest};
        // Not the stamp of what was written: a program that replaced the file
        // right after could leave one that looks the same. The next read looks.
        m_stamp.reset();
        m_changed = false;
        step(SaveStep::AfterRename);
        // The new file is in place: what fails from here on fails no save.
        try {
            if (!watching || !file || !takeInWrittenSince(*file, seen))
                return;
        } catch (const FileFailure&) {
            return;
        }
        file = std::move(written);
        seen = writtenDigest;
    }
}

ResolvedPath RegistryHive::writableTarget()
{
    const ResolvedPath resolved = resolvePath(m_filePath);
    if (resolved.folderExists)
        return resolved;
    const QString folder = QFileInfo(resolved.file).absolutePath();
    if (resolved.links > 0)
        throw FileFailure{m_filePath,
                          //: Why a save failed: %1 is the path the settings file's link points to, %2 a folder of it
                          QCoreApplication::translate("RegistryHive", "it is a link to \"%1\", and the folder \"%2\" does not exist")
                              .arg(resolved.file, folder),
                          FileFailure::Kind::UserSetting};
    makeFolder(folder, m_writeCounts);
    return resolvePath(m_filePath);
}

ContentDigest RegistryHive::takeInLocked(const QString& target, std::optional<OpenFile>& file)
{
    if (file && holdsCopy(*file))
        return m_source->digest;
    const std::optional<FileContent> content = file ? std::optional(readSettled(*file)) : std::nullopt;
    if (content && isSaveInProgress(*content))
        throw FileFailure{target, QCoreApplication::translate("RegistryHive", "another program is writing the file"), FileFailure::Kind::Busy};
    if (const std::optional<QString> damage = syncLocked(target, content)) {
        if (m_damagedInPlace)
            throwDamage(*damage);
        // Moved aside: the save goes on as at a first start.
        report(*damage);
        file.reset();
        return ContentDigest{};
    }
    return content ? digestOf(content->bytes) : ContentDigest{};
}

// Most saves of another program that overlap this one are met here, before
// anything is replaced: a rename of its own, or a write into the file read.
bool RegistryHive::isUnchanged(const QString& target, const std::optional<OpenFile>& file, const ContentDigest& seen) const
{
    if (!file)
        return !statFile(target).exists;
    return file->isAt(target) && file->digest() == seen;
}

// An editor that opened the file before the rename may have written into it
// since the last look.
bool RegistryHive::takeInWrittenSince(const OpenFile& replaced, const ContentDigest& seen)
{
    if (replaced.digest() == seen)
        return false;
    const FileContent now = readSettled(replaced);
    if (digestOf(now.bytes) == seen)
        return false;
    // What cannot be read is not taken in: the file in place stands.
    if (isSaveInProgress(now) || std::holds_alternative<RegFileError>(RegLines::read(now.bytes)))
        return false;
    adopt(now);
    // The new file lacks what the other program wrote, even where the
    // program's changes make nothing new of it.
    m_changed = true;
    return true;
}

} // namespace tempovane
