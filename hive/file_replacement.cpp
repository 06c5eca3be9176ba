// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/file_replacement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tempovane {

namespace {

QByteArray nativeName(const QString& path)
{
    return QFile::encodeName(path);
}

QString folderOf(const QString& filePath)
{
    return QFileInfo(filePath).absolutePath();
}

// What follows the file's name in a temporary file's: mkostemp fills the Xs.
const QByteArray TempSuffix = ".tmp-XXXXXX";

// Makes a rename or a new file in the folder survive a crash. A file system
// that cannot sync a folder says EINVAL, and has nothing to sync.
void syncFolder(const QString& folder, FileWriteCounts& counts)
{
    const int fd = retried([&] { return ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        throw failureOf(folder, errno);
    ++counts.fsyncs;
    const int result = retried([&] { return ::fsync(fd); });
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL)
        throw failureOf(folder, error);
}

void writeAll(int fd, QByteArrayView bytes, const QString& path)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = retried([&] { return ::write(fd, bytes.data() + done, size_t(bytes.size() - done)); });
        if (count < 0)
            throw failureOf(path, errno);
        done += count;
    }
}

// Temporary files that a copy of the program left when it was killed while
// writing, or whose removal failed. The caller holds the lock, so no copy is
// writing one now. Only plain files of this user go: a link or a folder of
// that name is someone else's.
void removeLeftovers(const QString& path)
{
    const QByteArray fileName = nativeName(QFileInfo(path).fileName());
    const QByteArray prefix = fileName + ".tmp-";
    DIR* directory = ::opendir(nativeName(folderOf(path)).constData());
    if (!directory)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (name.size() == fileName.size() + TempSuffix.size() && name.startsWith(prefix)
            && ::fstatat(::dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::getuid())
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

void setModeLike(int fd, const OpenFile* modeOf, const QString& target)
{
    mode_t mode = 0600;
    if (modeOf) {
        const struct stat model = modeOf->status();
        // Where the user may not give them (a file of another user's, a group
        // the user is not in), the new file keeps the user's own.
        retried([&] { return ::fchown(fd, model.st_uid, model.st_gid); });
        mode = model.st_mode & 07777;
    }
    if (retried([&] { return ::fchmod(fd, mode); }) != 0)
        throw failureOf(target, errno);
}

} // namespace

void makeFolder(const QString& folder, FileWriteCounts& counts)
{
    const QByteArray path = nativeName(QDir::cleanPath(folder));
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        const QByteArray part = path.left(end);
        if (retried([&] { return ::mkdir(part.constData(), 0700); }) == 0) {
            // A new folder survives a crash only once its parent is synced;
            // one that cannot be is no reason to give up the save.
            try {
                syncFolder(folderOf(QFile::decodeName(part)), counts);
            } catch (const FileFailure&) {
            }
        } else if (errno != EEXIST) {
            throw failureOf(QFile::decodeName(part), errno);
        }
    }
}

// The temporary file gets a name of its own, created afresh, so nothing
// already in the folder is written through. Its failures name the file it
// stands in for: it is gone once the save has failed.
Replacement::Replacement(const QString& target, const std::vector<QByteArrayView>& pieces, FileWriteCounts& counts,
                         const OpenFile* modeOf)
    : m_target(target), m_counts(counts)
{
    removeLeftovers(target);
    // An interrupted try may leave the name half drawn: each try starts anew.
    const QByteArray pattern = nativeName(target) + TempSuffix;
    int fd = retried([&] {
        m_tempName = pattern;
        return ::mkostemp(m_tempName.data(), O_CLOEXEC);
    });
    if (fd < 0) {
        const int error = errno;
        m_tempName.clear();
        throw failureOf(m_target, error);
    }
    try {
        setModeLike(fd, modeOf, m_target);
        for (const QByteArrayView piece : pieces)
            writeAll(fd, piece, m_target);
        ++counts.fsyncs;
        if (retried([&] { return ::fsync(fd); }) != 0)
            throw failureOf(m_target, errno);
        // Kept open to follow the new file once it has the target's name.
        m_written = OpenFile::open(QFile::decodeName(m_tempName));
        if (!m_written)
            throw failureOf(m_target, ENOENT);
        // Closing reports write-back errors that some file systems give only
        // here. Interrupted, the descriptor is closed all the same on Linux.
        if (::close(std::exchange(fd, -1)) != 0 && errno != EINTR)
            throw failureOf(m_target, errno);
    } catch (const FileFailure&) {
        if (fd >= 0)
            ::close(fd);
        removeTemporary();
        throw;
    }
}

Replacement::~Replacement()
{
    removeTemporary();
}

void Replacement::removeTemporary()
{
    if (!m_tempName.isEmpty())
        retried([&] { return ::unlink(m_tempName.constData()); });
    m_tempName.clear();
}

OpenFile Replacement::putInPlace()
{
    if (retried([&] { return ::rename(m_tempName.constData(), nativeName(m_target).constData()); }) != 0)
        throw failureOf(m_target, errno);
    m_tempName.clear();
    ++m_counts.replacements;
    // The new content is in place: a folder that cannot be synced only
    // leaves the rename less sure to outlive a crash, and the save stands.
    try {
        syncFolder(folderOf(m_target), m_counts);
    } catch (const FileFailure&) {
    }
    return std::move(*m_written);
}

// The lock keeps other copies of the program from taking a name meanwhile,
// and none but they make such names, so a name found free stays free.
QString moveAside(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString aside = attempt == 1 ? base : base + u'-' + QString::number(attempt);
        struct stat info {};
        if (::lstat(nativeName(aside).constData(), &info) == 0)
            continue;
        if (errno != ENOENT)
            throw failureOf(aside, errno);
        if (retried([&] { return ::rename(nativeName(path).constData(), nativeName(aside).constData()); }) != 0)
            throw failureOf(aside, errno);
        FileWriteCounts uncounted;
        syncFolder(folderOf(path), uncounted);
        return aside;
    }
    throw failureOf(base, EEXIST);
}

} // namespace tempovane
