#include "hive/atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace tempovane {

namespace {

FileFailure failure(const QString& path, int error)
{
    return FileFailure{path, QString::fromStdString(std::generic_category().message(error))};
}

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
    // Closing reports write-back errors that some file systems only give here.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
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
    FileDescriptor directory(::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0)
        throw failure(folder, errno);
    if (counts)
        ++counts->fsyncs;
    if (::fsync(directory.get()) != 0 && errno != EINVAL)
        throw failure(folder, errno);
}

void writeAll(int fd, const QByteArray& bytes, const QString& path)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw failure(path, errno);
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
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        error = errno;
        return false;
    }
    // File systems without RENAME_NOREPLACE: a hard link also refuses to replace.
    if (::link(from.constData(), to.constData()) != 0) {
        error = errno;
        return false;
    }
    ::unlink(from.constData());
    return true;
}

} // namespace

FileStamp statFile(const QString& path)
{
    struct stat info {};
    if (::stat(nativeName(path).constData(), &info) != 0) {
        if (meansAbsent(errno))
            return FileStamp{};
        throw failure(path, errno);
    }
    return stampOf(info);
}

std::optional<FileContent> readFile(const QString& path)
{
    FileDescriptor file(::open(nativeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        if (meansAbsent(errno))
            return std::nullopt;
        throw failure(path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throw failure(path, errno);
    if (S_ISDIR(info.st_mode))
        throw failure(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw FileFailure{path, QStringLiteral("not a regular file")};

    FileContent content{QByteArray(), stampOf(info)};
    content.bytes.reserve(qsizetype(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw failure(path, errno);
        if (count == 0)
            return content;
        content.bytes.append(buffer, count);
    }
}

QString linkTarget(const QString& path)
{
    QByteArray current = nativeName(path);
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0) {
            if (meansAbsent(errno))
                return QFile::decodeName(current);
            throw failure(QFile::decodeName(current), errno);
        }
        if (!S_ISLNK(info.st_mode))
            return QFile::decodeName(current);
        char target[PATH_MAX];
        const ssize_t size = ::readlink(current.constData(), target, sizeof target);
        if (size < 0)
            throw failure(QFile::decodeName(current), errno);
        if (size == ssize_t(sizeof target))
            throw failure(QFile::decodeName(current), ENAMETOOLONG);
        const QByteArray next(target, size);
        current = next.startsWith('/') ? next : nativeName(folderOf(QFile::decodeName(current))) + '/' + next;
    }
    throw failure(path, ELOOP);
}

void makeFolder(const QString& folder)
{
    const QByteArray path = nativeName(QDir::cleanPath(folder));
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        const QByteArray part = path.left(end);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            throw failure(QFile::decodeName(part), errno);
    }
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        throw failure(folder, errno);
    if (!S_ISDIR(info.st_mode))
        throw failure(folder, ENOTDIR);
}

// The temporary file gets a name of its own, created afresh, so nothing
// already in the folder is written through.
void replaceFile(const QString& path, const QByteArray& bytes, FileWriteCounts& counts)
{
    const QString target = linkTarget(path);
    removeLeftovers(target);
    QByteArray tempName = nativeName(target) + ".tmp-" + QByteArray(TempSuffixLength, 'X');
    FileDescriptor file(::mkostemp(tempName.data(), O_CLOEXEC));
    const QString temp = QFile::decodeName(tempName);
    if (file.get() < 0)
        throw failure(temp, errno);
    try {
        if (::fchmod(file.get(), 0600) != 0)
            throw failure(temp, errno);
        writeAll(file.get(), bytes, temp);
        ++counts.fsyncs;
        if (::fsync(file.get()) != 0)
            throw failure(temp, errno);
        if (file.close() != 0)
            throw failure(temp, errno);
        if (::rename(tempName.constData(), nativeName(target).constData()) != 0)
            throw failure(target, errno);
    } catch (const FileFailure&) {
        ::unlink(tempName.constData());
        throw;
    }
    ++counts.replacements;
    // The new content is in place: a folder that cannot be synced only
    // leaves the rename less sure to outlive a crash, and the save stands.
    try {
        syncFolder(folderOf(target), &counts);
    } catch (const FileFailure&) {
    }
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
            throw failure(aside, error);
    }
    throw failure(base, EEXIST);
}

FileLock::FileLock(const QString& lockPath, const QString& lockedFile, std::chrono::milliseconds wait)
    : m_fd(::open(nativeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
{
    if (m_fd < 0)
        throw failure(lockPath, errno);
    int result = 0;
    while ((result = ::flock(m_fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0)
        return;
    const int error = errno;
    if (error != EWOULDBLOCK) {
        ::close(m_fd);
        throw failure(lockPath, error);
    }

    // Held by another program. A blocking request queues behind the other
    // waiters, where polling could lose to them again and again; it waits
    // on a thread of its own so that it can be given up. A request given up
    // lets go of the lock as soon as it gets it.
    struct Request {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        bool givenUp = false;
        int error = 0;
    };
    const auto request = std::make_shared<Request>();
    std::thread([request, fd = m_fd] {
        int result = 0;
        while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        const std::lock_guard guard(request->mutex);
        request->done = true;
        request->error = result == 0 ? 0 : errno;
        if (request->givenUp)
            ::close(fd);
        else
            request->answered.notify_one();
    }).detach();

    std::unique_lock guard(request->mutex);
    if (!request->answered.wait_for(guard, wait, [&] { return request->done; })) {
        request->givenUp = true;
        throw FileFailure{lockedFile, QStringLiteral("the file is in use by another program")};
    }
    if (request->error != 0) {
        ::close(m_fd);
        throw failure(lockPath, request->error);
    }
}

FileLock::~FileLock()
{
    ::close(m_fd);
}

} // namespace tempovane
