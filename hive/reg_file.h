// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/hive_data.h"
#include "hive/reg_file_text.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tempovane {

// A line of a file that could not be read: the 1-based line, what is wrong
// and, for a line that is kept, its text.
struct RegFileError {
    int line = 0;
    QString reason;
    QString text;
    bool operator==(const RegFileError&) const = default;
};

// A whole file: the current user's keys; the comment and unreadable lines
// between the header and the first key; the keys of other hives, and keys
// whose line could not be read, each a key line with the lines below it, as
// they were written (regedit imports them; this program leaves them alone);
// and the form the file is kept in.
struct RegFile {
    HiveData data;
    QStringList preamble;
    QList<QStringList> keptKeys;
    RegFileForm form;
    // Lines of the current user's keys that even regedit could not read:
    // kept as they stand, and not used.
    QList<RegFileError> unreadable;
};

} // namespace tempovane
