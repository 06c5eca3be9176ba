// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cerrno>
#include <optional>
#include <vector>

namespace tempovane {

// A system call, made again when a signal interrupts it: a signal is no
// reason for a save to fail.
template <typename Call>
auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// A system call that failed on a path, with the reason in words. Some
// reasons are the user's to settle: another program holds the file, or the
// file is set read-only.
struct FileFailure {
    enum class Kind { System, Busy, UserSetting };
    QString path;
    QString reason;
    Kind kind = Kind::System;
};
// The failure of a system call on path with errno's error.
FileFailure failureOf(const QString& path, int error);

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

// Tells two contents apart without holding both: the size and two hashes
// of the bytes.
struct ContentDigest {
    qsizetype size = 0;
    size_t first = 0;
    size_t second = 0;
    bool operator==(const ContentDigest&) const = default;
};
ContentDigest digestOf(const QByteArray& bytes);
ContentDigest digestOf(const std::vector<QByteArrayView>& pieces);

// What writing has cost, for measuring.
struct FileWriteCounts {
    int replacements = 0;
    int fsyncs = 0;
};

// Throw FileFailure. A symbolic link is followed to the file it names, and a
// link to nothing fails with a reason that names where it points.
FileStamp statFile(const QString& path);

// A file open for reading. It stays the same file while its path is given
// to another: what a program writes into it through a descriptor opened
// earlier can still be read here.
class OpenFile {
public:
    // Nothing when there is no file. Throws FileFailure.
    static std::optional<OpenFile> open(const QString& path);
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    // The whole content, from the start, as it is now.
    FileContent read() const;
    // Whether the two name one file (the same device and inode).
    bool isSameFileAs(const OpenFile& other) const;
    // Whether path names this file now.
    bool isAt(const QString& path) const;
    // Whether the user's own permissions let the user write it.
    bool isWritable() const;

private:
    friend class Replacement;
    OpenFile(int fd, QString path);
    int m_fd;
    QString m_path;
};

// Where a path leads when every symbolic link in it is followed as the kernel
// follows it, each link relative to the folder that really holds it.
struct ResolvedPath {
    QString file;               // which may not exist yet
    bool folderExists = false;  // the folder that file goes in
    int links = 0;              // followed on the way
};
ResolvedPath resolvePath(const QString& path);

// The file that path names once every symbolic link is followed, whether or
// not it exists: writes go there and the links stay.
QString linkTarget(const QString& path);

// Creates the missing folders, private to the user as the XDG base
// directory rules ask, each synced in its parent.
void makeFolder(const QString& folder, FileWriteCounts* counts = nullptr);

// A new content written and synced in a temporary file beside the target,
// ready to take its place in a single rename, so that a crash leaves the old
// content or the new, never a mixture. Dropped before it is put in place, it
// removes the temporary file. Throws FileFailure.
class Replacement {
public:
    // target is a file, never a link: see linkTarget. The new file is
    // private to the user, or takes the mode, owner and group of modeOf
    // (what of them the user may set).
    Replacement(const QString& target, const std::vector<QByteArrayView>& pieces, FileWriteCounts& counts,
                const OpenFile* modeOf = nullptr);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    struct Outcome {
        // The new file, now at the target's path.
        OpenFile written;
        // What the target's path named at the instant of the rename, open
        // after it; nothing when there was no file there. Known only where
        // the file system can exchange two names in one step.
        std::optional<OpenFile> replaced;
        bool replacedKnown = false;
    };
    Outcome putInPlace();

private:
    QString m_target;
    QByteArray m_tempName;
    std::optional<OpenFile> m_written;
    FileWriteCounts& m_counts;
    bool m_inPlace = false;
};

// Moves the file (the link's target, for a link) to path.damaged-<date>-<time>
// without ever replacing an earlier copy, and gives its new path.
QString moveAside(const QString& path);

} // namespace tempovane
