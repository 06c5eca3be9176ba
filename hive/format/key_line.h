// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

namespace tempovane {

// A key line, "[HKEY_CURRENT_USER\path]" or "[-...]" for a deletion: what
// cannot be read in it, or the key of another hive, or the current user's
// key. The line is given without its blanks around it.
struct KeyLine {
    QString problem;
    bool otherHive = false;
    bool deletion = false;
    QString path;
};
KeyLine readKeyLine(QStringView line, bool utf8 = true);

// The reasons the reader gives.
QString notUtf8Reason();
QString strayLineReason();
QString valueBeforeFirstKeyReason();

} // namespace tempovane
