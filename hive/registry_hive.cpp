// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/registry_hive.h"

#include "hive/hive_messages.h"
#include "hive/settling_read.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <utility>

namespace tempovane {

namespace {

// Beside the file itself, so that links to one file share it.
QString lockPath(const QString& target)
{
    return target + QStringLiteral(".lock");
}

// Another program's save met during one of ours is merged and the file
// written again; one that goes on writing all the while has the last word
// after this many rounds.
constexpr int MergesInASave = 8;

} // namespace

RegistryHive::RegistryHive(QString filePath, HiveProblemReport report, std::chrono::milliseconds lockWait)
    : m_filePath(std::move(filePath)), m_report(std::move(report)), m_lockWait(lockWait)
{
}

bool RegistryHive::keyExists(const QString& keyPath)
{
    if (!isValidKeyPath(keyPath))
        return false;
    refresh();
    return m_file.keyExists(keyPath);
}

void RegistryHive::createKey(const QString& keyPath)
{
    if (!isValidKeyPath(keyPath))
        throw RegistryWriteError(QCoreApplication::translate("RegistryHive", "The key \"%1\" cannot be created: the name is not valid").arg(keyPath));
    // Damage found here is only reported: opening a store at the start of a
    // load must not end the load, which goes on with the defaults.
    change(Change{keyPath, std::nullopt, {}}, DamageIs::Reported);
}

void RegistryHive::openKey(const QString& keyPath)
{
    if (!isValidKeyPath(keyPath))
        throw RegistryWriteError(QCoreApplication::translate("RegistryHive", "The key \"%1\" cannot be created: the name is not valid").arg(keyPath));
    change(Change{keyPath, std::nullopt, {}, true}, DamageIs::Reported);
}

std::optional<RegistryValue> RegistryHive::readValue(const QString& keyPath, const QString& name)
{
    if (!isValidKeyPath(keyPath) || !isValidValueName(name))
        return std::nullopt;
    refresh();
    return m_file.value(keyPath, name);
}

void RegistryHive::writeString(const QString& keyPath, const QString& name, const QString& text)
{
    if (!isValidKeyPath(keyPath) || !isValidValueName(name))
        throw RegistryWriteError(QCoreApplication::translate("RegistryHive", "The value \"%1\" cannot be written: the name is not valid").arg(name));
    change(Change{keyPath, name, text}, DamageIs::Thrown);
}

QStringList RegistryHive::subkeyNames(const QString& keyPath)
{
    if (!isValidKeyPath(keyPath))
        return {};
    refresh();
    return m_file.subkeyNames(keyPath);
}

void RegistryHive::deleteKey(const QString& keyPath)
{
    if (keyPath.isEmpty() || !isValidKeyPath(keyPath))
        throw RegistryWriteError(QCoreApplication::translate("RegistryHive", "The key \"%1\" cannot be removed: the name is not valid").arg(keyPath));
    change(Change{keyPath, std::nullopt, {}, false, true}, DamageIs::Thrown);
}

std::optional<QString> RegistryHive::unsavedChanges() const
{
    if (!hasKeptChanges())
        return std::nullopt;
    QStringList names;
    for (const Change& change : m_changes) {
        const QString name = change.name ? u'\'' + *change.name + u'\'' : u'\'' + change.keyPath + u'\'';
        if (!change.heldBack && !names.contains(name))
            names << name;
    }
    return QCoreApplication::translate("RegistryHive", "These settings were not saved to \"%1\": %2 (%3)")
        .arg(m_filePath, names.join(QStringLiteral(", ")), m_keptBecause);
}

bool RegistryHive::hasKeptChanges() const
{
    return m_changeDepth == 0
        && std::any_of(m_changes.begin(), m_changes.end(), [](const Change& change) { return !change.heldBack; });
}

void RegistryHive::storeKeptChanges(std::chrono::milliseconds wait)
{
    if (!hasKeptChanges())
        return;
    const std::chrono::milliseconds usual = std::exchange(m_lockWait, wait);
    // The save that kept them said why; trying again stays silent.
    try {
        commit();
    } catch (const AppError&) {
    }
    m_lockWait = usual;
}

void RegistryHive::beginChanges()
{
    ++m_changeDepth;
}

void RegistryHive::endChanges()
{
    if (m_changeDepth > 0 && --m_changeDepth == 0)
        commit();
}

void RegistryHive::change(Change change, DamageIs damageIs)
{
    try {
        refresh(damageIs);
    } catch (const FileFailure& failure) {
        throw writeError(failure, m_filePath);
    }
    if (change.name && !m_file.keyExists(change.keyPath))
        //: %1 is the name of a setting, %2 the registry key it belongs to
        throw RegistryWriteError(QCoreApplication::translate("RegistryHive", "The value \"%1\" cannot be written: the key \"%2\" does not exist")
                                     .arg(*change.name, change.keyPath));
    m_changes.push_back(std::move(change));
    // Applied to the copy at once, so that reads see it before it is stored.
    m_changed = apply(m_changes.back()) || m_changed;
    if (m_changeDepth == 0)
        commit();
}

bool RegistryHive::apply(const Change& change)
{
    if (change.removal)
        return m_file.removeKey(change.keyPath);
    // A key that another program removed in the meantime comes back.
    const bool added = m_file.createKey(change.keyPath);
    if (!change.name)
        return added;
    return m_file.setValue(change.keyPath, *change.name, {RegString, registryStringData(change.text)}) || added;
}

bool RegistryHive::replayChanges()
{
    bool changed = false;
    for (const Change& change : m_changes)
        changed = apply(change) || changed;
    return changed;
}

void RegistryHive::commit()
{
    // Keys opened by a load wait for a change to go with them.
    if (std::none_of(m_changes.begin(), m_changes.end(), [](const Change& change) { return !change.heldBack; }))
        return;
    // Whatever refuses the save, its changes stay (reads see them), to be
    // stored with the next save or by storeKeptChanges.
    try {
        writeChanges();
    } catch (const FileFailure& failure) {
        m_keptBecause = causeOf(failure);
        if (failure.kind == FileFailure::Kind::Busy)
            throw RegistryBusyError(QCoreApplication::translate("RegistryHive", "The settings file \"%1\" is in use by another program. The "
                                                   "settings are kept and saved as soon as it is free")
                                        .arg(m_filePath));
        if (failure.kind == FileFailure::Kind::UserSetting)
            throw RegistryStorageError(writeMessage(failure, m_filePath), causeOf(failure));
        throw writeError(failure, m_filePath);
    } catch (const AppError& error) {
        m_keptBecause = error.message();
        throw;
    }
    m_changes.clear();
    m_changed = false;
    m_keptBecause.clear();
}

void RegistryHive::writeChanges()
{
    const ResolvedPath resolved = writableTarget();
    const QString& target = resolved.file;
    FileLock lock(m_lockWaiter, lockPath(target), m_filePath, m_lockWait);
    std::optional<OpenFile> file = OpenFile::open(target);
    // Replacing the file would not need its write permission: a file set
    // read-only is left alone, as the user asked.
    if (file && !file->isWritable())
        throw FileFailure{target, QCoreApplication::translate("RegistryHive", "the file is read-only"), FileFailure::Kind::UserSetting};
    std::optional<FileContent> content = readSettled(file);
    if (content && isSaveInProgress(*content))
        throw FileFailure{target, QCoreApplication::translate("RegistryHive", "another program is writing the file"), FileFailure::Kind::Busy};
    if (const std::optional<QString> damage = syncLocked(target, content))
        throwDamage(*damage);
    // The copy in memory stands for what was read: only its digest is kept
    // to tell whether the file changes, so as not to hold the file twice.
    std::optional<ContentDigest> seen = digestOfContent(content);
    content.reset();
    step(SaveStep::ReadUnderLock);
    for (int merge = 0; m_changed; ++merge) {
        const bool watching = merge < MergesInASave;
        const std::vector<QByteArrayView> pieces = m_file.pieces();
        // A file the links lead to keeps its mode; the program's own stays private.
        Replacement replacement(target, pieces, m_writeCounts, resolved.links > 0 && file ? &*file : nullptr);
        step(SaveStep::BeforeRename);
        // Most saves of another program that overlap this one are met here,
        // before anything is replaced.
        if (watching && !isUnchanged(target, file, seen, content)) {
            if (const std::optional<QString> damage = syncLocked(target, content))
                throwDamage(*damage);
            seen = digestOfContent(content);
            content.reset();
            continue;
        }
        step(SaveStep::AtRename);
        Replacement::Outcome outcome = replacement.putInPlace();
        const ContentDigest written = digestOf(pieces);
        m_source = Source{true, written};
        // Not the stamp of what was written: a program that replaced the file
        // right after could leave one that looks the same. The next read looks.
        m_stamp.reset();
        step(SaveStep::AfterRename);
        // The new file is in place: what fails from here on fails no save.
        std::optional<FileContent> lost;
        try {
            lost = watching ? replacedSave(outcome, file, seen) : std::nullopt;
        } catch (const FileFailure&) {
            return;
        }
        // What cannot be read is not taken in: the file in place stands.
        if (!lost || std::holds_alternative<RegFileError>(RegLines::read(lost->bytes)))
            return;
        adopt(lost);
        m_changed = true;
        file = std::move(outcome.written);
        seen = written;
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
    makeFolder(folder, &m_writeCounts);
    return resolvePath(m_filePath);
}

std::optional<ContentDigest> RegistryHive::digestOfContent(const std::optional<FileContent>& content)
{
    if (!content)
        return std::nullopt;
    return digestOf(content->bytes);
}

std::optional<FileContent> RegistryHive::readSettled(const std::optional<OpenFile>& file) const
{
    if (!file)
        return std::nullopt;
    FileContent content = file->read();
    if (isSaveInProgress(content))
        return settledContent(*file, std::move(content), m_lockWait);
    return content;
}

bool RegistryHive::isSaveInProgress(const FileContent& content) const
{
    return looksCutShort(content.bytes) && m_source && m_source->digest.size > 0
        && m_source->digest != digestOf(content.bytes);
}

bool RegistryHive::isUnchanged(const QString& target, std::optional<OpenFile>& file,
                               const std::optional<ContentDigest>& seen, std::optional<FileContent>& content) const
{
    if (file && file->isAt(target)) {
        FileContent now = file->read();
        if (seen && digestOf(now.bytes) == *seen)
            return true;
        content = looksCutShort(now.bytes) ? settledContent(*file, std::move(now), m_lockWait) : std::move(now);
        return false;
    }
    // Saved by a rename of its own, or removed.
    std::optional<OpenFile> there = OpenFile::open(target);
    if (!file && !there)
        return true;
    file = std::move(there);
    content.reset();
    if (file) {
        FileContent now = file->read();
        content = looksCutShort(now.bytes) ? settledContent(*file, std::move(now), m_lockWait) : std::move(now);
    }
    return false;
}

std::optional<FileContent> RegistryHive::replacedSave(const Replacement::Outcome& outcome,
                                                      const std::optional<OpenFile>& file,
                                                      const std::optional<ContentDigest>& seen) const
{
    const OpenFile* replaced = file ? &*file : nullptr;
    if (outcome.replacedKnown) {
        if (!outcome.replaced)
            return std::nullopt;
        if (!file || !outcome.replaced->isSameFileAs(*file))
            replaced = &*outcome.replaced;
    }
    if (!replaced)
        return std::nullopt;
    FileContent now = replaced->read();
    if (file && replaced == &*file && seen && digestOf(now.bytes) == *seen)
        return std::nullopt;
    return looksCutShort(now.bytes) ? settledContent(*replaced, std::move(now), m_lockWait) : now;
}

void RegistryHive::step(SaveStep step)
{
    if (m_saveSteps)
        m_saveSteps(step);
}

void RegistryHive::report(const QString& message)
{
    if (message == m_lastReported)
        return;
    m_lastReported = message;
    if (m_report)
        m_report(message);
}

void RegistryHive::reportUnreadableLines()
{
    // Each line by a hash of what is wrong and its text, so that a file of a
    // million such lines costs little more to remember than to read.
    std::vector<size_t> seen;
    seen.reserve(size_t(m_file.unreadableCount()));
    QList<RegFileError> fresh;
    qsizetype freshCount = 0;
    for (qsizetype i = 0; i < m_file.unreadableCount(); ++i) {
        const RegFileError line = m_file.unreadable(i);
        const size_t identity = qHashMulti(0, line.reason, line.text);
        seen.push_back(identity);
        if (std::binary_search(m_reportedLines.cbegin(), m_reportedLines.cend(), identity))
            continue;
        if (++freshCount <= NamedUnreadableLines)
            fresh.append(line);
    }
    std::sort(seen.begin(), seen.end());
    if (m_reportedLines.empty()) {
        m_reportedLines = std::move(seen);
    } else {
        std::vector<size_t> reported;
        std::set_union(m_reportedLines.cbegin(), m_reportedLines.cend(), seen.cbegin(), seen.cend(), std::back_inserter(reported));
        m_reportedLines = std::move(reported);
    }
    if (freshCount > 0 && m_report)
        m_report(unreadableLinesMessage(m_filePath, fresh, freshCount));
}

void RegistryHive::refresh(DamageIs damageIs)
{
    std::optional<FileContent> content;
    try {
        const FileStamp stamp = statFile(m_filePath);
        if (m_stamp && *m_stamp == stamp)
            return;
        content = readSettled(OpenFile::open(m_filePath));
        // Still being written: the copy in memory stands until it is done,
        // and the next read looks again.
        if (content && isSaveInProgress(*content))
            return;
    } catch (const FileFailure& failure) {
        // Tried again at every read, so that the settings come back once the
        // file can be read; writes refuse to replace it meanwhile.
        m_file = RegLines();
        m_damagedInPlace = false;
        m_source.reset();
        m_stamp.reset();
        m_changed = replayChanges();
        report(readError(failure, m_filePath).message());
        return;
    }
    const std::optional<RegFileError> damage = adopt(content);
    if (!damage) {
        m_stamp = content ? content->stamp : FileStamp{};
        if (const QString target = content ? m_filePath : danglingTarget(); target != m_filePath)
            report(danglingLinkMessage(m_filePath, target));
        else
            m_lastReported.clear();
        return;
    }

    // Settled under the lock, so that of two running copies only one moves
    // the file aside, and never after the other has replaced it.
    std::optional<QString> problem;
    try {
        const QString target = linkTarget(m_filePath);
        FileLock lock(m_lockWaiter, lockPath(target), m_filePath, m_lockWait);
        problem = syncLocked(target, readSettled(OpenFile::open(target)));
    } catch (const FileFailure& failure) {
        m_stamp = content->stamp;
        m_damagedInPlace = true;
        problem = damagedAndStuckError(m_filePath, *damage, failure).message();
    }
    if (!problem)
        return;
    if (damageIs == DamageIs::Thrown)
        throwDamage(*problem);
    report(*problem);
}

QString RegistryHive::danglingTarget() const
{
    try {
        return linkTarget(m_filePath);
    } catch (const FileFailure&) {
        return m_filePath;
    }
}

void RegistryHive::throwDamage(const QString& message) const
{
    if (m_damagedInPlace)
        throw FileFailure{m_filePath, QCoreApplication::translate("RegistryHive", "the file is damaged and could not be moved aside")};
    throw AppError(message);
}

std::optional<QString> RegistryHive::syncLocked(const QString& target, const std::optional<FileContent>& content)
{
    const std::optional<RegFileError> damage = adopt(content);
    if (!damage) {
        m_stamp = content ? content->stamp : FileStamp{};
        return std::nullopt;
    }
    try {
        const QString movedTo = moveAside(target);
        m_source = Source{};
        m_stamp = FileStamp{};
        return damagedError(m_filePath, *damage, movedTo).message();
    } catch (const FileFailure& failure) {
        // Remembering the damaged file's stamp reports it once, not on every read.
        m_stamp = content->stamp;
        m_damagedInPlace = true;
        return damagedAndStuckError(m_filePath, *damage, failure).message();
    }
}

std::optional<RegFileError> RegistryHive::adopt(const std::optional<FileContent>& content)
{
    const Source source{content.has_value(), content ? digestOf(content->bytes) : ContentDigest{}};
    if (m_source && *m_source == source)
        return std::nullopt;
    m_damagedInPlace = false;
    m_source.reset();
    m_file = RegLines();
    std::optional<RegFileError> damage;
    if (content) {
        auto parsed = RegLines::read(content->bytes);
        if (auto* file = std::get_if<RegLines>(&parsed))
            m_file = std::move(*file);
        else
            damage = std::get<RegFileError>(std::move(parsed));
    }
    if (!damage) {
        m_source = source;
        reportUnreadableLines();
    }
    m_changed = replayChanges();
    return damage;
}

} // namespace tempovane
