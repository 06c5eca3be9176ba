// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <chrono>

namespace tempovane {

// An exclusive lock that writers of one file share, held on a file of its own
// beside it (the file itself is replaced on every write).
class FileLock {
public:
    // Waits at most the given time for another program to let go; none at
    // all for a wait of zero. Throws FileFailure: of the kind Busy, naming
    // lockedFile, where the wait runs out.
    FileLock(const QString& lockPath, const QString& lockedFile, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd;
};

} // namespace tempovane
