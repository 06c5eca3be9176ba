// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/link_path.h"

#include "hive/system_call.h"

#include <QFile>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tempovane {

namespace {

// Links followed before giving up, as the kernel does.
constexpr int MaxLinks = 40;

bool meansAbsent(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

// Each step resolves the folder that holds the name with realpath, as the
// kernel would walk it, so that a relative link inside a linked folder is
// taken from where that folder really is.
ResolvedPath resolvePath(const QString& path)
{
    QByteArray current = QFile::encodeName(path);
    for (int links = 0;; ++links) {
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? current.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
        const QByteArray name = current.mid(slash + 1);
        char real[PATH_MAX];
        if (!::realpath(folder.constData(), real)) {
            if (meansAbsent(errno))
                return ResolvedPath{QFile::decodeName(current), false, links};
            throw failureOf(QFile::decodeName(folder), errno);
        }
        const QByteArray realFolder(real);
        const QByteArray file = (realFolder == "/" ? QByteArray() : realFolder) + '/' + name;
        struct stat info {};
        if (::lstat(file.constData(), &info) != 0) {
            if (meansAbsent(errno))
                return ResolvedPath{QFile::decodeName(file), true, links};
            throw failureOf(QFile::decodeName(file), errno);
        }
        if (!S_ISLNK(info.st_mode))
            return ResolvedPath{QFile::decodeName(file), true, links};
        if (links == MaxLinks)
            throw failureOf(path, ELOOP);
        char target[PATH_MAX];
        const ssize_t size = ::readlink(file.constData(), target, sizeof target);
        if (size < 0)
            throw failureOf(QFile::decodeName(file), errno);
        const QByteArray next(target, size);
        current = next.startsWith('/') ? next : realFolder + '/' + next;
    }
}

} // namespace tempovane
