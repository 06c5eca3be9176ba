// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/format/registry_names.h"

#include <QString>
#include <QStringView>

namespace tempovane {

// How the lines of a file are found: by hashes of their keys' paths and
// value names as the registry compares them.

inline quint64 keyHash(const QString& path)
{
    return foldedHash(path);
}

// A value's hash goes on from its key's, past a unit no name holds.
inline quint64 valueHash(quint64 key, const QString& name)
{
    return foldedHash(name, (key ^ 0x9e3779b97f4a7c15ull) * 0x100000001b3ull);
}

// Below path (a subkey at any depth), not path itself.
inline bool isBelow(QStringView candidate, QStringView path)
{
    if (path.isEmpty())
        return !candidate.isEmpty();
    return candidate.size() > path.size() && candidate[path.size()] == u'\\'
        && sameRegistryName(candidate.first(path.size()), path);
}

// The line that states the key.
inline QString keyLineText(const QString& path)
{
    return QStringLiteral("[HKEY_CURRENT_USER") + (path.isEmpty() ? QString() : u'\\' + path) + u']';
}

} // namespace tempovane
