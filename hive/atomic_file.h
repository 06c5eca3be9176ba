#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace tempovane {

// A system call that failed on a path, with the reason in words.
struct FileFailure {
    QString path;
    QString reason;
};

// Identifies one version of a file cheaply, where timestamps are fine enough:
// any field changing means someone has written the file since.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    qint64 changedSeconds = 0;
    long changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

struct FileContent {
    QByteArray bytes;
    FileStamp stamp;
};

// What writing has cost, for measuring.
struct FileWriteCounts {
    int replacements = 0;
    int fsyncs = 0;
};

// Throw FileFailure. A symbolic link is followed to the file it names, and a
// link to nothing fails with a reason that names where it points.
FileStamp statFile(const QString& path);
// Nothing when there is no file.
std::optional<FileContent> readFile(const QString& path);

// The file that path names once every symbolic link is followed, whether or
// not it exists: writes go there and the links stay.
QString linkTarget(const QString& path);

// Creates the missing folders, private to the user as the XDG base
// directory rules ask.
void makeFolder(const QString& folder);

// Replaces the file (the link's target, for a link) in a single rename of a
// temporary file written and synced beside it, so that a crash leaves the
// old content or the new, never a mixture.
void replaceFile(const QString& path, const QByteArray& bytes, FileWriteCounts& counts);

// Moves the file (the link's target, for a link) to path.damaged-<date>-<time>
// without ever replacing an earlier copy, and gives its new path.
QString moveAside(const QString& path);

// An exclusive lock that writers of one file share, held on a file of its own
// beside it (the file itself is replaced on every write). Waits at most the
// given time for another holder to let go.
class FileLock {
public:
    FileLock(const QString& lockPath, const QString& lockedFile, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd;
};

} // namespace tempovane
