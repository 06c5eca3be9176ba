// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/open_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tempovane {

namespace {

// Both times go in because setting the modification time back, as a copying tool may do, still
// moves the change time.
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
    // ENOTDIR means that a file stands where the path needs a folder, so nothing can exist below
    // it. Any other error, such as a refused permission, must not pass for a missing file.
    return error == ENOENT || error == ENOTDIR;
}

using namespace std::chrono_literals;
// An editor that truncates the file and writes it again leaves it empty for
// as long as it takes to write; a save that writes in pieces leaves a line cut.
constexpr auto Quiet = 100ms;
constexpr auto Poll = 10ms;

} // namespace

FileStamp statFile(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (meansAbsent(errno))
            return FileStamp{};
        throw failureOf(path, errno);
    }
    return stampOf(info);
}

// Must hash and count as OpenFile::digest does: a save compares the digest of the pieces it wrote
// with one read back from disk. The pieces "ab" and "c" give size 3 and the hash of "abc".
ContentDigest digestOf(const std::vector<QByteArrayView>& pieces)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    ContentDigest digest;
    for (const QByteArrayView piece : pieces) {
        hash.addData(piece);
        digest.size += piece.size();
    }
    digest.hash = hash.result();
    return digest;
}

ContentDigest digestOf(const QByteArray& bytes)
{
    return digestOf(std::vector<QByteArrayView>{bytes});
}

OpenFile::OpenFile(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}

// The source is left with -1, so that its destructor does not close the descriptor a second time.
OpenFile::OpenFile(OpenFile&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept
{
    // The descriptor held until now passes to other and is closed when other is destroyed.
    std::swap(m_fd, other.m_fd);
    std::swap(m_path, other.m_path);
    return *this;
}

OpenFile::~OpenFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<OpenFile> OpenFile::open(const QString& path)
{
    // Not blocking, so that a pipe in the file's place is refused, not waited on.
    const int fd = retried([&] { return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) {
        if (meansAbsent(errno))
            return std::nullopt;
        throw failureOf(path, errno);
    }
    // The object owns the descriptor from here on, so the throws below close it.
    OpenFile file(fd, path);
    const struct stat info = file.status();
    if (S_ISDIR(info.st_mode))
        throw failureOf(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw FileFailure{path, QCoreApplication::translate("RegistryHive", "not a regular file")};
    return file;
}

template <typename Take>
void OpenFile::readInPieces(const Take& take) const
{
    char buffer[65536];
    for (off_t offset = 0;;) {
        // pread takes its own offset and leaves the file position alone, so each read starts at
        // byte 0 and can be repeated. A file of 70000 bytes may come as 65536, then 4464, then 0,
        // which ends the loop; shorter reads only add rounds.
        const ssize_t count = retried([&] { return ::pread(m_fd, buffer, sizeof buffer, offset); });
        if (count < 0)
            throw failureOf(m_path, errno);
        if (count == 0)
            return;
        take(QByteArrayView(buffer, count));
        offset += count;
    }
}

FileContent OpenFile::read() const
{
    // Stamped before the bytes are read: a write during the read then leaves a stamp older than
    // the file, where the other order could pair a new stamp with old bytes.
    const struct stat info = status();
    FileContent content{QByteArray(), stampOf(info)};
    content.bytes.reserve(qsizetype(info.st_size));
    readInPieces([&content](QByteArrayView piece) { content.bytes.append(piece); });
    return content;
}

ContentDigest OpenFile::digest() const
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    ContentDigest digest;
    readInPieces([&](QByteArrayView piece) {
        hash.addData(piece);
        digest.size += piece.size();
    });
    digest.hash = hash.result();
    return digest;
}

FileStamp OpenFile::stamp() const
{
    return stampOf(status());
}

bool OpenFile::isAt(const QString& path) const
{
    struct stat mine {};
    struct stat there {};
    // A failed call counts as not being there: nothing is thrown when the path is gone.
    return ::fstat(m_fd, &mine) == 0 && ::stat(QFile::encodeName(path).constData(), &there) == 0
        && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

bool OpenFile::isWritable() const
{
    // Root may write any file: the owner's permission says what the user set.
    const struct stat info = status();
    if (info.st_uid == ::geteuid())
        return (info.st_mode & S_IWUSR) != 0;
    return ::access(QFile::encodeName(m_path).constData(), W_OK) == 0;
}

struct stat OpenFile::status() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        throw failureOf(m_path, errno);
    return info;
}

bool looksCutShort(const QByteArray& bytes)
{
    // The last two bytes hold the line break in UTF-16 as well.
    const QByteArray tail = bytes.right(2);
    // In UTF-16LE a line feed is 0A 00, so the last byte alone would miss it. An empty file has no
    // break and counts as cut short.
    return !tail.contains('\n') && !tail.contains('\r');
}

FileContent settledContent(const OpenFile& file, FileContent seen, std::chrono::milliseconds longest)
{
    const auto start = std::chrono::steady_clock::now();
    auto quietSince = start;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        // At the time limit the last content is returned even if it still looks cut short, so
        // callers must check it. A file whose last line has no break waits out the whole limit.
        // Otherwise a change seen at 40 ms puts the return at 140 ms or later.
        if (now - start >= longest || (!looksCutShort(seen.bytes) && now - quietSince >= Quiet))
            return seen;
        std::this_thread::sleep_for(Poll);
        FileContent next = file.read();
        // The bytes decide, not the stamp: a rewrite with the same bytes does not restart the
        // quiet time.
        if (next.bytes != seen.bytes) {
            seen = std::move(next);
            quietSince = std::chrono::steady_clock::now();
        }
    }
}

} // namespace tempovane
