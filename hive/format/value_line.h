// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"

#include <QString>
#include <functional>
#include <optional>

namespace tempovane {

// A value line as regedit reads it.

// A line of text and whether it was valid in its encoding.
struct LineText {
    QString text;
    bool valid = true;
};

// A value line, with the lines its hex data is continued on: what it sets
// (nothing for a deletion) or what is wrong with it.
struct ValueLine {
    QString name;
    std::optional<RegistryValue> value;
    QString comment;  // after the data on its last line, with the blanks before its ";"
    bool writtenAsHex = false;
    QString problem;
    bool unfinished = false;  // its hex data is cut off by a blank line or the end of the file
    qsizetype continuationLines = 0;
};
// lineAfter(n) gives the n-th line after the first (from 1), or nothing at
// the end of the file. In a file under the old header, string data written
// as hex holds code page bytes.
using LinesAfter = std::function<std::optional<LineText>(qsizetype n)>;
ValueLine readValueLine(const LineText& first, const LinesAfter& lineAfter, bool codePage = false);

} // namespace tempovane
