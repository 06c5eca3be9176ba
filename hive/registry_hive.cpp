#include "hive/registry_hive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tempovane {

namespace {

// A system call that failed on a path. Never leaves this file: the hive turns
// it into the AppError or RegistryWriteError the caller expects.
struct FileFailure {
    QString path;
    QString reason;
};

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

QString lockPath(const QString& filePath)
{
    return filePath + QStringLiteral(".lock");
}

// mkostemp's random part.
constexpr qsizetype TempSuffixLength = 6;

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

// The hive file itself is replaced on every write, so the lock lives on a
// file of its own next to it. Released when the descriptor closes.
class HiveLock {
public:
    explicit HiveLock(const QString& path)
        : m_file(::open(nativeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (m_file.get() < 0)
            throw failure(path, errno);
        while (::flock(m_file.get(), LOCK_EX) != 0) {
            if (errno != EINTR)
                throw failure(path, errno);
        }
    }

private:
    FileDescriptor m_file;
};

qint64 nanoseconds(time_t seconds, long fraction)
{
    return qint64(seconds) * 1000000000 + fraction;
}

HiveFileStamp stampOf(const struct stat& info)
{
    return HiveFileStamp{true,
                     quint64(info.st_dev),
                     quint64(info.st_ino),
                     qint64(info.st_size),
                     nanoseconds(info.st_mtim.tv_sec, info.st_mtim.tv_nsec),
                     nanoseconds(info.st_ctim.tv_sec, info.st_ctim.tv_nsec)};
}

bool meansAbsent(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

HiveFileStamp statFile(const QString& path)
{
    struct stat info {};
    if (::stat(nativeName(path).constData(), &info) != 0) {
        if (meansAbsent(errno))
            return HiveFileStamp{};
        throw failure(path, errno);
    }
    return stampOf(info);
}

std::optional<HiveFileContent> readFile(const QString& path)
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

    HiveFileContent content{QByteArray(), stampOf(info)};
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

// Creates the missing folders of the path, private to the user as the XDG
// base directory rules ask.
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

// Makes a rename or a new file in the folder survive a crash.
void syncFolder(const QString& folder)
{
    FileDescriptor directory(::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0)
        throw failure(folder, errno);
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

// The new content goes to a temporary file that replaces the old one in a
// single rename, so a crash or a full disk leaves either the old file or the
// new one, never a mixture. The temporary file gets a name of its own,
// created afresh, so nothing already in the folder is written through.
void replaceFile(const QString& path, const QByteArray& bytes)
{
    removeLeftovers(path);
    QByteArray tempName = nativeName(path) + ".tmp-" + QByteArray(TempSuffixLength, 'X');
    FileDescriptor file(::mkostemp(tempName.data(), O_CLOEXEC));
    const QString temp = QFile::decodeName(tempName);
    if (file.get() < 0)
        throw failure(temp, errno);
    try {
        if (::fchmod(file.get(), 0600) != 0)
            throw failure(temp, errno);
        writeAll(file.get(), bytes, temp);
        if (::fsync(file.get()) != 0)
            throw failure(temp, errno);
        if (file.close() != 0)
            throw failure(temp, errno);
        if (::rename(tempName.constData(), nativeName(path).constData()) != 0)
            throw failure(path, errno);
    } catch (const FileFailure&) {
        ::unlink(tempName.constData());
        throw;
    }
    syncFolder(folderOf(path));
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

QString moveAside(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString target = attempt == 1 ? base : base + u'-' + QString::number(attempt);
        int error = 0;
        if (moveWithoutReplacing(nativeName(path), nativeName(target), error)) {
            syncFolder(folderOf(path));
            return target;
        }
        if (error != EEXIST)
            throw failure(target, error);
    }
    throw failure(base, EEXIST);
}

QString detailOf(const FileFailure& failure, const QString& filePath)
{
    return failure.path == filePath ? failure.reason : failure.path + QStringLiteral(": ") + failure.reason;
}

AppError readError(const FileFailure& failure, const QString& filePath)
{
    return AppError(QStringLiteral("The settings file \"%1\" cannot be read: %2")
                        .arg(filePath, detailOf(failure, filePath)));
}

RegistryWriteError writeError(const FileFailure& failure, const QString& filePath)
{
    return RegistryWriteError(QStringLiteral("The settings cannot be saved to \"%1\": %2")
                                  .arg(filePath, detailOf(failure, filePath)));
}

AppError damagedError(const QString& filePath, const RegFileError& error, const QString& movedTo)
{
    return AppError(QStringLiteral("The settings file \"%1\" is damaged at line %2 (%3). "
                                   "It was moved to \"%4\" and the settings start afresh")
                        .arg(filePath, QString::number(error.line), error.reason, movedTo));
}

AppError damagedAndStuckError(const QString& filePath, const RegFileError& error, const FileFailure& failure)
{
    return AppError(QStringLiteral("The settings file \"%1\" is damaged at line %2 (%3) "
                                   "and could not be moved aside (%4). The stored settings are not used")
                        .arg(filePath, QString::number(error.line), error.reason, detailOf(failure, filePath)));
}

} // namespace

RegistryHive::RegistryHive(QString filePath, HiveProblemReport report)
    : m_filePath(std::move(filePath)), m_report(std::move(report))
{
}

bool RegistryHive::keyExists(const QString& keyPath)
{
    if (!isValidKeyPath(keyPath))
        return false;
    refresh();
    return m_file.data.hasKey(keyPath);
}

void RegistryHive::createKey(const QString& keyPath)
{
    if (!isValidKeyPath(keyPath))
        throw RegistryWriteError(QStringLiteral("The key \"%1\" cannot be created: the name is not valid").arg(keyPath));
    if (keyExists(keyPath))
        return;
    change([&](HiveData& data) { return data.addKey(keyPath); });
}

std::optional<RegistryValue> RegistryHive::readValue(const QString& keyPath, const QString& name)
{
    if (!isValidKeyPath(keyPath) || !isValidValueName(name))
        return std::nullopt;
    refresh();
    if (const RegistryValue* value = m_file.data.findValue(keyPath, name))
        return *value;
    return std::nullopt;
}

void RegistryHive::writeString(const QString& keyPath, const QString& name, const QString& text)
{
    if (!isValidKeyPath(keyPath) || !isValidValueName(name))
        throw RegistryWriteError(QStringLiteral("The value \"%1\" cannot be written: the name is not valid").arg(name));
    const RegistryValue value{RegString, registryStringData(text)};
    change([&](HiveData& data) {
        if (!data.hasKey(keyPath))
            throw RegistryWriteError(QStringLiteral("The value \"%1\" cannot be written: the key \"%2\" does not exist")
                                         .arg(name, keyPath));
        if (const RegistryValue* old = data.findValue(keyPath, name); old && *old == value)
            return false;
        return data.setValue(keyPath, name, value);
    });
}

void RegistryHive::report(const QString& message)
{
    if (message == m_lastReported)
        return;
    m_lastReported = message;
    if (m_report)
        m_report(message);
}

void RegistryHive::refresh()
{
    std::optional<HiveFileContent> content;
    try {
        const HiveFileStamp stamp = statFile(m_filePath);
        if (m_stamp && *m_stamp == stamp)
            return;
        content = readFile(m_filePath);
    } catch (const FileFailure& failure) {
        // Tried again at every read, so that the settings come back once the
        // file can be read; writes refuse to replace it meanwhile.
        m_file = RegFile();
        m_damagedInPlace = false;
        m_stamp.reset();
        report(readError(failure, m_filePath).message());
        return;
    }
    const std::optional<RegFileError> damage = adopt(content);
    if (!damage) {
        m_lastReported.clear();
        return;
    }

    // Settled under the lock, so that of two running copies only one moves
    // the file aside, and never after the other has replaced it.
    try {
        HiveLock lock(lockPath(m_filePath));
        syncLocked();
    } catch (const FileFailure& failure) {
        m_stamp = content->stamp;
        m_damagedInPlace = true;
        report(damagedAndStuckError(m_filePath, *damage, failure).message());
    } catch (const AppError& error) {
        report(error.message());
    }
}

void RegistryHive::syncLocked()
{
    const HiveFileStamp stamp = statFile(m_filePath);
    if (m_stamp && *m_stamp == stamp)
        return;
    const std::optional<HiveFileContent> content = readFile(m_filePath);
    const std::optional<RegFileError> damage = adopt(content);
    if (!damage)
        return;
    QString movedTo;
    try {
        movedTo = moveAside(m_filePath);
    } catch (const FileFailure& failure) {
        // Remembering the damaged file's stamp reports it once, not on every read.
        m_stamp = content->stamp;
        m_damagedInPlace = true;
        throw damagedAndStuckError(m_filePath, *damage, failure);
    }
    m_stamp = HiveFileStamp{};
    throw damagedError(m_filePath, *damage, movedTo);
}

std::optional<RegFileError> RegistryHive::adopt(const std::optional<HiveFileContent>& content)
{
    m_damagedInPlace = false;
    if (!content) {
        m_file = RegFile();
        m_stamp = HiveFileStamp{};
        return std::nullopt;
    }
    auto parsed = parseRegFile(content->bytes);
    if (auto* file = std::get_if<RegFile>(&parsed)) {
        m_file = std::move(*file);
        m_stamp = content->stamp;
        return std::nullopt;
    }
    m_file = RegFile();
    return std::get<RegFileError>(std::move(parsed));
}

void RegistryHive::change(const std::function<bool(HiveData&)>& edit)
{
    try {
        makeFolder(folderOf(m_filePath));
        HiveLock lock(lockPath(m_filePath));
        syncLocked();
        if (m_damagedInPlace)
            throw FileFailure{m_filePath, QStringLiteral("the file is damaged and could not be moved aside")};
        if (!edit(m_file.data))
            return;
        // The copy in memory differs from the disk until the new file is in
        // place: should that fail, the next read looks at the disk again.
        m_stamp.reset();
        replaceFile(m_filePath, serialiseRegFile(m_file));
        m_stamp = statFile(m_filePath);
    } catch (const FileFailure& failure) {
        throw writeError(failure, m_filePath);
    }
}

} // namespace tempovane
