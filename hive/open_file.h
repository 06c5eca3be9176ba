// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/system_call.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace tempovane {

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

// Throws FileFailure. A symbolic link is followed; a missing file, or a link
// to nothing, has a stamp that says it does not exist.
FileStamp statFile(const QString& path);

struct FileContent {
    QByteArray bytes;
    FileStamp stamp;
};

// Tells two contents apart without holding both.
struct ContentDigest {
    qsizetype size = 0;
    QByteArray hash;
    bool operator==(const ContentDigest&) const = default;
};
// The same bytes give the same digest however they are cut in pieces.
ContentDigest digestOf(const std::vector<QByteArrayView>& pieces);
ContentDigest digestOf(const QByteArray& bytes);

// A file open for reading. It stays the same file when its path is given to
// another: what a program writes into it through a descriptor opened earlier
// can still be read here.
class OpenFile {
public:
    // Nothing when there is no file. Throws FileFailure.
    static std::optional<OpenFile> open(const QString& path);
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    // The whole content, from the start, as it is now. Throws FileFailure.
    FileContent read() const;
    // Its digest, read in pieces: a large file is never held for it.
    ContentDigest digest() const;
    FileStamp stamp() const;
    // Whether path names this file now.
    bool isAt(const QString& path) const;
    // Whether the user's own permissions let the user write it.
    bool isWritable() const;
    // Its mode, owner and group among the rest. Throws FileFailure.
    struct stat status() const;

private:
    OpenFile(int fd, QString path);
    template <typename Take>
    void readInPieces(const Take& take) const;
    int m_fd;
    QString m_path;
};

// Bytes another program may be in the middle of writing: an empty file, or
// one that stops inside a line.
bool looksCutShort(const QByteArray& bytes);

// The file's content once a save in progress is done: read again until it
// no longer looks cut short and has stayed the same for a tenth of a second,
// for the given time at most. seen is what was read last.
FileContent settledContent(const OpenFile& file, FileContent seen, std::chrono::milliseconds longest);

} // namespace tempovane
