// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cerrno>
#include <system_error>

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
inline FileFailure failureOf(const QString& path, int error)
{
    return FileFailure{path, QString::fromStdString(std::generic_category().message(error))};
}

} // namespace tempovane
