// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace tempovane {

// Where a path leads when every symbolic link in it is followed as the kernel
// follows it, each link relative to the folder that really holds it: writes
// go there, and the links stay. Throws FileFailure.
struct ResolvedPath {
    QString file;               // which may not exist yet
    bool folderExists = false;  // the folder that file goes in
    int links = 0;              // followed on the way
};
ResolvedPath resolvePath(const QString& path);

} // namespace tempovane
