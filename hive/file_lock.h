// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <chrono>
#include <memory>

namespace tempovane {

// Takes exclusive locks for one writer. A lock held by another program is
// waited for on a thread of its own, so that the wait can be given up; a
// wait given up goes on, and the writer's next request for the same lock
// takes it over instead of starting another, so that waits never pile up
// threads or descriptors. A wait that ends with nobody asking lets go of the
// lock at once.
class LockWaiter {
public:
    LockWaiter() = default;
    ~LockWaiter();
    LockWaiter(const LockWaiter&) = delete;
    LockWaiter& operator=(const LockWaiter&) = delete;

    // A descriptor of lockPath that holds its lock. Waits at most the given
    // time; throws FileFailure, naming lockedFile when the wait runs out.
    int acquire(const QString& lockPath, const QString& lockedFile, std::chrono::milliseconds wait);

private:
    struct Wait;
    std::shared_ptr<Wait> m_wait;  // the one under way, if any
};

// An exclusive lock that writers of one file share, held on a file of its own
// beside it (the file itself is replaced on every write).
class FileLock {
public:
    FileLock(LockWaiter& waiter, const QString& lockPath, const QString& lockedFile, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd;
};

} // namespace tempovane
