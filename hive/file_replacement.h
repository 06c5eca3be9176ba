// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/open_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace tempovane {

// What writing has cost, for measuring.
struct FileWriteCounts {
    int replacements = 0;
    int fsyncs = 0;
};

// Creates the missing folders, private to the user as the XDG base
// directory rules ask, each synced in its parent. Throws FileFailure.
void makeFolder(const QString& folder, FileWriteCounts& counts);

// A new content written and synced in a temporary file beside the target,
// ready to take its place in a single rename, so that a crash leaves the old
// content or the new, never a mixture. Dropped before it is put in place, it
// removes the temporary file. The caller holds the file's lock. Throws
// FileFailure.
class Replacement {
public:
    // target is a file, never a link: see resolvePath. The new file is
    // private to the user, or takes the mode, owner and group of modeOf
    // (what of them the user may set).
    Replacement(const QString& target, const std::vector<QByteArrayView>& pieces, FileWriteCounts& counts,
                const OpenFile* modeOf);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Renames the new file over the target; gives it, open.
    OpenFile putInPlace();

private:
    void removeTemporary();

    QString m_target;
    QByteArray m_tempName;  // empty once there is no temporary file
    std::optional<OpenFile> m_written;
    FileWriteCounts& m_counts;
};

// Moves the file to path.damaged-<date>-<time> without ever replacing an
// earlier copy, and gives its new path. The caller holds the file's lock.
QString moveAside(const QString& path);

} // namespace tempovane
