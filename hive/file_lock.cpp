// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/file_lock.h"

#include "hive/atomic_file.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tempovane {

struct LockWaiter::Wait {
    std::mutex mutex;
    std::condition_variable answered;
    QByteArray lockPath;
    int fd = -1;
    bool done = false;
    bool wanted = true;
    int error = 0;
};

namespace {

FileFailure inUse(const QString& lockedFile)
{
    return FileFailure{lockedFile, QCoreApplication::translate("RegistryHive", "the file is in use by another program"), FileFailure::Kind::Busy};
}

int lockWithoutWaiting(int fd)
{
    return retried([fd] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0 ? 0 : errno;
}

} // namespace

LockWaiter::~LockWaiter()
{
    if (!m_wait)
        return;
    const std::lock_guard guard(m_wait->mutex);
    m_wait->wanted = false;
}

int LockWaiter::acquire(const QString& lockPath, const QString& lockedFile, std::chrono::milliseconds wait)
{
    const QByteArray path = QFile::encodeName(lockPath);
    if (m_wait) {
        std::unique_lock guard(m_wait->mutex);
        if (m_wait->lockPath != path || (m_wait->done && m_wait->fd < 0)) {
            // Another lock, or one the wait has let go of already.
            m_wait->wanted = false;
            guard.unlock();
            m_wait.reset();
        }
    }
    if (!m_wait) {
        const int fd = retried([&] { return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); });
        if (fd < 0)
            throw failureOf(lockPath, errno);
        const int error = lockWithoutWaiting(fd);
        if (error == 0)
            return fd;
        if (error != EWOULDBLOCK) {
            ::close(fd);
            throw failureOf(lockPath, error);
        }
        // Held by another program. A blocking request queues behind the
        // other waiters, where polling could lose to them again and again.
        m_wait = std::make_shared<Wait>();
        m_wait->lockPath = path;
        m_wait->fd = fd;
        std::thread([wait = m_wait] {
            const int result = retried([&] { return ::flock(wait->fd, LOCK_EX); });
            const std::lock_guard guard(wait->mutex);
            wait->done = true;
            wait->error = result == 0 ? 0 : errno;
            if (!wait->wanted || wait->error != 0) {
                ::close(wait->fd);
                wait->fd = -1;
            }
            wait->answered.notify_all();
        }).detach();
    }

    std::unique_lock guard(m_wait->mutex);
    m_wait->wanted = true;
    if (!m_wait->answered.wait_for(guard, wait, [&] { return m_wait->done; })) {
        m_wait->wanted = false;
        throw inUse(lockedFile);
    }
    const int fd = m_wait->fd;
    const int error = m_wait->error;
    guard.unlock();
    m_wait.reset();
    if (error != 0)
        throw failureOf(lockPath, error);
    return fd;
}

FileLock::FileLock(LockWaiter& waiter, const QString& lockPath, const QString& lockedFile,
                   std::chrono::milliseconds wait)
    : m_fd(waiter.acquire(lockPath, lockedFile, wait))
{
}

FileLock::~FileLock()
{
    ::close(m_fd);
}

} // namespace tempovane
