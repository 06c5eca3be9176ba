// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/file_lock.h"

#include "hive/system_call.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tempovane {

namespace {

// How often a waiting save looks whether the other program has let go:
// asking without blocking, so that a wait given up leaves nothing behind.
constexpr std::chrono::milliseconds Poll(10);

} // namespace

FileLock::FileLock(const QString& lockPath, const QString& lockedFile, std::chrono::milliseconds wait)
{
    const QByteArray path = QFile::encodeName(lockPath);
    m_fd = retried([&] { return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); });
    if (m_fd < 0)
        throw failureOf(lockPath, errno);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (retried([&] { return ::flock(m_fd, LOCK_EX | LOCK_NB); }) != 0) {
        const int error = errno;
        const auto now = std::chrono::steady_clock::now();
        if (error != EWOULDBLOCK || now >= deadline) {
            ::close(m_fd);
            if (error != EWOULDBLOCK)
                throw failureOf(lockPath, error);
            throw FileFailure{lockedFile, QCoreApplication::translate("RegistryHive", "the file is in use by another program"),
                              FileFailure::Kind::Busy};
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(Poll, deadline - now));
    }
}

FileLock::~FileLock()
{
    ::close(m_fd);
}

} // namespace tempovane
