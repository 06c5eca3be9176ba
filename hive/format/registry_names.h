// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

namespace tempovane {

// Which key and value names the registry takes, and how it compares them.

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
// A hash of the name as it compares (FNV-1a over its folded units), going on
// from the hash of what came before it: the hash of a path's start, given
// as from, and of the rest is the hash of the whole path.
inline constexpr quint64 FoldedHashStart = 0xcbf29ce484222325ull;
quint64 foldedHash(QStringView name, quint64 from = FoldedHashStart);
// Orders key paths as a tree (a key's subkeys right after it), ignoring case.
bool keyPathLess(QStringView a, QStringView b);

} // namespace tempovane
