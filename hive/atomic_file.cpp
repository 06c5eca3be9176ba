// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/atomic_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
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

// mkostemp's random part.
constexpr qsizetype TempSuffixLength = 6;
// Links followed before giving up, as the kernel does.
constexpr int MaxLinks = 40;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    // Closing reports write-back errors that some file systems only give
    // here. Interrupted, the descriptor is closed all the same on Linux, and
    // closing it again could close another's.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result != 0 && errno == EINTR ? 0 : result;
    }

private:
    int m_fd;
};

FileStamp stampOf(const struct stat& info)
{
    return FileStamp{true,
                     quint64(info.st_dev),
                     quint64(info.st_ino),
                     qint64(info.st_size),
                     qint64(info.st_mtim.tv_sec),
                     info.st_mtim.tv_nsec,
                     qint64(info.st_ctim.tv_sec),
                     info.st_ctim.tv_nsec};
}

bool meansAbsent(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

// Makes a rename or a new file in the folder survive a crash.
void syncFolder(const QString& folder, FileWriteCounts* counts = nullptr)
{
    FileDescriptor directory(
        retried([&] { return ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (directory.get() < 0)
        throw failureOf(folder, errno);
    if (counts)
        ++counts->fsyncs;
    if (retried([&] { return ::fsync(directory.get()); }) != 0 && errno != EINVAL)
        throw failureOf(folder, errno);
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

bool isOwnTemporaryName(const QByteArray& name, const QByteArray& fileName)
{
    if (!name.startsWith(fileName + ".tmp"))
        return false;
    const qsizetype rest = name.size() - fileName.size() - 4;
    return rest == 0 || (rest == TempSuffixLength + 1 && name[fileName.size() + 4] == '-');
}

// Temporary files that a copy of the program left when it was killed while
// writing. The caller holds the lock, so no copy is writing one now. Only
// plain files of this user go: a link or a folder of that name is someone
// else's.
void removeLeftovers(const QString& path)
{
    const QByteArray folder = nativeName(folderOf(path));
    const QByteArray fileName = nativeName(QFileInfo(path).fileName());
    DIR* directory = ::opendir(folder.constData());
    if (!directory)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (!isOwnTemporaryName(name, fileName)
            || ::fstatat(::dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::getuid())
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

// Moves without ever replacing an existing file, so an earlier damaged copy
// is never lost.
bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to, int& error)
{
    if (retried([&] { return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE); }) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        error = errno;
        return false;
    }
    // File systems without RENAME_NOREPLACE: a hard link also refuses to replace.
    if (retried([&] { return ::link(from.constData(), to.constData()); }) != 0) {
        error = errno;
        return false;
    }
    retried([&] { return ::unlink(from.constData()); });
    return true;
}

} // namespace

ContentDigest digestOf(const std::vector<QByteArrayView>& pieces)
{
    // The same bytes give the same digest however they are cut in pieces.
    QCryptographicHash hash(QCryptographicHash::Md5);
    ContentDigest digest;
    for (const QByteArrayView piece : pieces) {
        hash.addData(piece);
        digest.size += piece.size();
    }
    const QByteArray sum = hash.result();
    std::memcpy(&digest.first, sum.constData(), sizeof digest.first);
    std::memcpy(&digest.second, sum.constData() + 8, sizeof digest.second);
    return digest;
}

ContentDigest digestOf(const QByteArray& bytes)
{
    return digestOf(std::vector<QByteArrayView>{bytes});
}

FileFailure failureOf(const QString& path, int error)
{
    return FileFailure{path, QString::fromStdString(std::generic_category().message(error))};
}

FileStamp statFile(const QString& path)
{
    struct stat info {};
    if (::stat(nativeName(path).constData(), &info) != 0) {
        if (meansAbsent(errno))
            return FileStamp{};
        throw failureOf(path, errno);
    }
    return stampOf(info);
}

OpenFile::OpenFile(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}

OpenFile::OpenFile(OpenFile&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

OpenFile::~OpenFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<OpenFile> OpenFile::open(const QString& path)
{
    FileDescriptor file(retried([&] { return ::open(nativeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }));
    if (file.get() < 0) {
        if (meansAbsent(errno))
            return std::nullopt;
        throw failureOf(path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throw failureOf(path, errno);
    if (S_ISDIR(info.st_mode))
        throw failureOf(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw FileFailure{path, QCoreApplication::translate("RegistryHive", "not a regular file")};
    return OpenFile(file.release(), path);
}

FileContent OpenFile::read() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        throw failureOf(m_path, errno);
    FileContent content{QByteArray(), stampOf(info)};
    content.bytes.reserve(qsizetype(info.st_size));
    char buffer[65536];
    for (off_t offset = 0;;) {
        const ssize_t count = retried([&] { return ::pread(m_fd, buffer, sizeof buffer, offset); });
        if (count < 0)
            throw failureOf(m_path, errno);
        if (count == 0)
            return content;
        content.bytes.append(buffer, count);
        offset += count;
    }
}

bool OpenFile::isSameFileAs(const OpenFile& other) const
{
    struct stat mine {};
    struct stat theirs {};
    return ::fstat(m_fd, &mine) == 0 && ::fstat(other.m_fd, &theirs) == 0 && mine.st_dev == theirs.st_dev
        && mine.st_ino == theirs.st_ino;
}

bool OpenFile::isWritable() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return true;
    if (info.st_uid == ::geteuid())
        return (info.st_mode & S_IWUSR) != 0;
    return ::access(nativeName(m_path).constData(), W_OK) == 0;
}

bool OpenFile::isAt(const QString& path) const
{
    struct stat mine {};
    struct stat there {};
    return ::fstat(m_fd, &mine) == 0 && ::stat(nativeName(path).constData(), &there) == 0
        && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

// Each step resolves the folder that holds the name with realpath, as the
// kernel would walk it, so that a relative link inside a linked folder is
// taken from where that folder really is.
ResolvedPath resolvePath(const QString& path)
{
    QByteArray current = nativeName(path);
    for (int links = 0;; ++links) {
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? current.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
        const QByteArray name = current.mid(slash + 1);
        char real[PATH_MAX];
        if (!::realpath(folder.constData(), real)) {
            if (meansAbsent(errno))
                return ResolvedPath{QFile::decodeName(current), false, links};
            throw failureOf(QFile::decodeName(folder), errno);
        }
        const QByteArray realFolder(real);
        const QByteArray file = (realFolder == "/" ? QByteArray() : realFolder) + '/' + name;
        struct stat info {};
        if (::lstat(file.constData(), &info) != 0) {
            if (meansAbsent(errno))
                return ResolvedPath{QFile::decodeName(file), true, links};
            throw failureOf(QFile::decodeName(file), errno);
        }
        if (!S_ISLNK(info.st_mode))
            return ResolvedPath{QFile::decodeName(file), true, links};
        if (links == MaxLinks)
            throw failureOf(path, ELOOP);
        char target[PATH_MAX];
        const ssize_t size = ::readlink(file.constData(), target, sizeof target);
        if (size < 0)
            throw failureOf(QFile::decodeName(file), errno);
        if (size == ssize_t(sizeof target))
            throw failureOf(QFile::decodeName(file), ENAMETOOLONG);
        const QByteArray next(target, size);
        current = next.startsWith('/') ? next : realFolder + '/' + next;
    }
}

QString linkTarget(const QString& path)
{
    return resolvePath(path).file;
}

void makeFolder(const QString& folder, FileWriteCounts* counts)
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
            continue;
        }
        if (errno != EEXIST)
            throw failureOf(QFile::decodeName(part), errno);
    }
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        throw failureOf(folder, errno);
    if (!S_ISDIR(info.st_mode))
        throw failureOf(folder, ENOTDIR);
}

// The temporary file gets a name of its own, created afresh, so nothing
// already in the folder is written through. Its failures name the file it
// stands in for: it is gone once the save has failed.
Replacement::Replacement(const QString& target, const std::vector<QByteArrayView>& pieces, FileWriteCounts& counts,
                         const OpenFile* modeOf)
    : m_target(target), m_counts(counts)
{
    removeLeftovers(target);
    m_tempName = nativeName(target) + ".tmp-" + QByteArray(TempSuffixLength, 'X');
    // An interrupted try leaves the name untouched: the next draws it anew.
    const QByteArray pattern = m_tempName;
    FileDescriptor file(retried([&] {
        m_tempName = pattern;
        return ::mkostemp(m_tempName.data(), O_CLOEXEC);
    }));
    const QString temp = QFile::decodeName(m_tempName);
    if (file.get() < 0) {
        const int error = errno;
        m_tempName.clear();
        throw failureOf(m_target, error);
    }
    try {
        mode_t mode = 0600;
        struct stat model {};
        if (modeOf && ::fstat(modeOf->m_fd, &model) == 0) {
            // Owner and group only where the user may give them.
            if (::fchown(file.get(), model.st_uid, model.st_gid) != 0
                && ::fchown(file.get(), uid_t(-1), model.st_gid) != 0) {
                // A group the user is not in: the file keeps the user's own.
            }
            mode = model.st_mode & 07777;
        }
        if (retried([&] { return ::fchmod(file.get(), mode); }) != 0)
            throw failureOf(m_target, errno);
        for (const QByteArrayView piece : pieces)
            writeAll(file.get(), piece, m_target);
        ++counts.fsyncs;
        if (retried([&] { return ::fsync(file.get()); }) != 0)
            throw failureOf(m_target, errno);
        // Kept open to follow the new file once it has the target's name.
        m_written = OpenFile::open(temp);
        if (!m_written)
            throw failureOf(temp, ENOENT);
        if (file.close() != 0)
            throw failureOf(m_target, errno);
    } catch (const FileFailure&) {
        retried([&] { return ::unlink(m_tempName.constData()); });
        throw;
    }
}

Replacement::~Replacement()
{
    if (!m_inPlace && !m_tempName.isEmpty())
        retried([&] { return ::unlink(m_tempName.constData()); });
}

Replacement::Outcome Replacement::putInPlace()
{
    const QByteArray target = nativeName(m_target);
    Outcome outcome{std::move(*m_written), std::nullopt, false};
    m_written.reset();
    // Exchanging the two names leaves what the target's name held at that
    // very instant under the temporary name, to be looked at and removed.
    // A target that does not exist cannot be exchanged: it is created only
    // where nothing has taken its name meanwhile.
    enum class Put { Exchanged, Created, Unsupported };
    const auto put = [&] {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (retried([&] {
                    return ::renameat2(AT_FDCWD, m_tempName.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE);
                }) == 0)
                return Put::Exchanged;
            if (errno == EINVAL || errno == ENOSYS)
                return Put::Unsupported;
            if (errno != ENOENT)
                throw failureOf(m_target, errno);
            if (retried([&] {
                    return ::renameat2(AT_FDCWD, m_tempName.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
                }) == 0)
                return Put::Created;
            if (errno == EINVAL || errno == ENOSYS)
                return Put::Unsupported;
            if (errno != EEXIST)
                throw failureOf(m_target, errno);
        }
        return Put::Unsupported;
    }();
    const bool exchanged = put == Put::Exchanged;
    const bool renamed = put == Put::Created;
    if (exchanged) {
        outcome.replacedKnown = true;
        try {
            outcome.replaced = OpenFile::open(QFile::decodeName(m_tempName));
        } catch (const FileFailure&) {
        }
        retried([&] { return ::unlink(m_tempName.constData()); });
    } else if (renamed) {
        outcome.replacedKnown = true;
    } else if (retried([&] { return ::rename(m_tempName.constData(), target.constData()); }) != 0) {
        // File systems that exchange nothing: a plain rename, which cannot say what it replaced.
        throw failureOf(m_target, errno);
    }
    m_inPlace = true;
    ++m_counts.replacements;
    // The new content is in place: a folder that cannot be synced only
    // leaves the rename less sure to outlive a crash, and the save stands.
    try {
        syncFolder(folderOf(m_target), &m_counts);
    } catch (const FileFailure&) {
    }
    return outcome;
}

QString moveAside(const QString& path)
{
    const QString target = linkTarget(path);
    const QString base = target + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString aside = attempt == 1 ? base : base + u'-' + QString::number(attempt);
        int error = 0;
        if (moveWithoutReplacing(nativeName(target), nativeName(aside), error)) {
            syncFolder(folderOf(target));
            return aside;
        }
        if (error != EEXIST)
            throw failureOf(aside, error);
    }
    throw failureOf(base, EEXIST);
}

} // namespace tempovane
