// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace tempovane {

// What one line of a registry export says, as regedit reads it, and how the
// program writes a value.

// What the registry allows: a key at most this many levels below its hive,
// each name at most this long.
inline constexpr qsizetype MaxKeyDepth = 512;
inline constexpr qsizetype MaxKeyNameLength = 255;

// Empty (the root) or backslash-separated non-empty names that the text
// format can carry (no NUL, no line breaks, no unpaired surrogates) and the
// registry allows.
bool isValidKeyPath(const QString& path);
bool isValidValueName(const QString& name);

// Names compare without regard to case, as the registry compares them.
bool sameRegistryName(QStringView a, QStringView b);
// A hash of the name as it compares, continuing from seed.
quint64 foldedHash(QStringView name, quint64 seed = 0);
// Orders key paths as a tree (a key's subkeys right after it), ignoring case.
bool keyPathLess(QStringView a, QStringView b);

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

// A value as the program writes it: its lines, long hex data continued on
// indented lines, each ended by eol (the last one too, after the comment).
QString valueLines(const QString& name, const RegistryValue& value, const QString& eol, const QString& comment = {});

// The reasons the reader gives.
QString notUtf8Reason();
QString strayLineReason();
QString valueBeforeFirstKeyReason();

} // namespace tempovane
