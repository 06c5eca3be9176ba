// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The hive as the program sees it: reads from the copy in memory, kept up to
// date with the disk, and changes made there at once and kept until a save
// stores them (hive_save.cpp).
#include "hive/registry_hive.h"

#include "hive/file_lock.h"
#include "hive/hive_messages.h"
#include "hive/link_path.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <utility>

namespace tempovane {

namespace {

QString invalidKeyMessage(const QString& keyPath)
{
    return QCoreApplication::translate("RegistryHive", "The key \"%1\" cannot be created: the name is not valid").arg(keyPath);
}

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
        throw RegistryWriteError(invalidKeyMessage(keyPath));
    // Damage found here is only reported: opening a store at the start of a
    // load must not end the load, which goes on with the defaults.
    change(Change{Change::Kind::Create, keyPath, {}, {}}, DamageIs::Reported);
}

void RegistryHive::openKey(const QString& keyPath)
{
    if (!isValidKeyPath(keyPath))
        throw RegistryWriteError(invalidKeyMessage(keyPath));
    change(Change{Change::Kind::Open, keyPath, {}, {}}, DamageIs::Reported);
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
    change(Change{Change::Kind::Set, keyPath, name, text}, DamageIs::Thrown);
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
    change(Change{Change::Kind::Remove, keyPath, {}, {}}, DamageIs::Thrown);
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

bool RegistryHive::hasKeptChanges() const
{
    return m_changeDepth == 0 && hasChangesToStore();
}

bool RegistryHive::hasChangesToStore() const
{
    return std::any_of(m_changes.begin(), m_changes.end(),
                       [](const Change& change) { return change.kind != Change::Kind::Open; });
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

std::optional<QString> RegistryHive::unsavedChanges() const
{
    if (!hasKeptChanges())
        return std::nullopt;
    QStringList names;
    for (const Change& change : m_changes) {
        const QString name = u'\'' + (change.kind == Change::Kind::Set ? change.name : change.keyPath) + u'\'';
        if (change.kind != Change::Kind::Open && !names.contains(name))
            names << name;
    }
    return QCoreApplication::translate("RegistryHive", "These settings were not saved to \"%1\": %2 (%3)")
        .arg(m_filePath, names.join(QStringLiteral(", ")), m_keptBecause);
}

void RegistryHive::change(Change change, DamageIs damageIs)
{
    try {
        refresh(damageIs);
    } catch (const FileFailure& failure) {
        throw writeError(failure, m_filePath);
    }
    if (change.kind == Change::Kind::Set && !m_file.keyExists(change.keyPath))
        //: %1 is the name of a setting, %2 the registry key it belongs to
        throw RegistryWriteError(QCoreApplication::translate("RegistryHive", "The value \"%1\" cannot be written: the key \"%2\" does not exist")
                                     .arg(change.name, change.keyPath));
    m_changes.push_back(std::move(change));
    // Made in the copy at once, so that reads see it before it is stored.
    m_changed = apply(m_changes.back()) || m_changed;
    if (m_changeDepth == 0)
        commit();
}

bool RegistryHive::apply(const Change& change)
{
    if (change.kind == Change::Kind::Remove)
        return m_file.removeKey(change.keyPath);
    // A key that another program removed in the meantime comes back.
    const bool added = m_file.createKey(change.keyPath);
    if (change.kind != Change::Kind::Set)
        return added;
    return m_file.setValue(change.keyPath, change.name, {RegString, registryStringData(change.text)}) || added;
}

void RegistryHive::commit()
{
    // Keys opened by a load wait for a change to go with them.
    if (!hasChangesToStore())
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
    }
    m_changes.clear();
    m_changed = false;
    m_keptBecause.clear();
}

void RegistryHive::refresh(DamageIs damageIs)
{
    std::optional<FileContent> content;
    ResolvedPath resolved;
    try {
        const FileStamp stamp = statFile(m_filePath);
        if (m_stamp && *m_stamp == stamp)
            return;
        resolved = resolvePath(m_filePath);
        if (const std::optional<OpenFile> file = OpenFile::open(resolved.file)) {
            if (holdsCopy(*file)) {
                m_lastReported.clear();
                return;
            }
            content = readSettled(*file);
        }
    } catch (const FileFailure& failure) {
        // Tried again at every read, so that the settings come back once the
        // file can be read; writes refuse to replace it meanwhile.
        m_file = RegLines();
        m_damagedInPlace = false;
        m_source.reset();
        m_stamp.reset();
        replayChanges();
        report(readMessage(failure, m_filePath));
        return;
    }
    const QString& target = resolved.file;
    // Still being written: the copy in memory stands until it is done, and
    // the next read looks again.
    if (content && isSaveInProgress(*content))
        return;
    const std::optional<RegFileError> damage = adopt(content);
    if (!damage) {
        m_stamp = content ? content->stamp : FileStamp{};
        if (!content && resolved.links > 0)
            report(danglingLinkMessage(m_filePath, target));
        else
            m_lastReported.clear();
        return;
    }

    // Settled under the lock, so that of two running copies only one moves
    // the file aside, and never after the other has replaced it.
    std::optional<QString> problem;
    try {
        FileLock lock(target + QStringLiteral(".lock"), m_filePath, m_lockWait);
        const std::optional<OpenFile> file = OpenFile::open(target);
        problem = syncLocked(target, file ? std::optional(readSettled(*file)) : std::nullopt);
    } catch (const FileFailure& failure) {
        // Remembering the damaged file's stamp reports it once, not on every read.
        m_stamp = content->stamp;
        m_damagedInPlace = true;
        problem = damagedAndStuckMessage(m_filePath, *damage, failure);
    }
    if (!problem)
        return;
    if (damageIs == DamageIs::Thrown)
        throwDamage(*problem);
    report(*problem);
}

bool RegistryHive::holdsCopy(const OpenFile& file)
{
    if (!m_source || !m_source->exists || m_damagedInPlace)
        return false;
    // Taken first: a write while the digest is made changes it for the next look.
    const FileStamp stamp = file.stamp();
    if (file.digest() != m_source->digest)
        return false;
    m_stamp = stamp;
    return true;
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
        return damagedMessage(m_filePath, *damage, movedTo);
    } catch (const FileFailure& failure) {
        m_stamp = content->stamp;
        m_damagedInPlace = true;
        return damagedAndStuckMessage(m_filePath, *damage, failure);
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
    replayChanges();
    return damage;
}

void RegistryHive::replayChanges()
{
    m_changed = false;
    for (const Change& change : m_changes)
        m_changed = apply(change) || m_changed;
}

FileContent RegistryHive::readSettled(const OpenFile& file) const
{
    FileContent content = file.read();
    if (isSaveInProgress(content))
        return settledContent(file, std::move(content), m_lockWait);
    return content;
}

bool RegistryHive::isSaveInProgress(const FileContent& content) const
{
    return looksCutShort(content.bytes) && m_source && m_source->digest.size > 0
        && m_source->digest != digestOf(content.bytes);
}

void RegistryHive::throwDamage(const QString& message) const
{
    if (m_damagedInPlace)
        throw FileFailure{m_filePath, QCoreApplication::translate("RegistryHive", "the file is damaged and could not be moved aside")};
    throw AppError(message);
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

void RegistryHive::step(SaveStep step)
{
    if (m_saveSteps)
        m_saveSteps(step);
}

} // namespace tempovane
