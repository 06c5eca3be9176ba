// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/registry_names.h"

#include <QList>

namespace tempovane {

namespace {

// Checks names and compares them without regard to case. sameRegistryName, foldedHash and
// keyPathLess share the ranks of nameRank, so names that compare equal also hash alike and neither
// sorts before the other. The backslash ranks 0 and other units their folded value plus one, so
// that not even a NUL ties with the separator.
uint nameRank(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit == u'\\')
        return 0u;
    // Most names are ASCII, which folds without a look-up.
    if (unit < 0x80)
        return uint(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit) + 1u;
    return uint(c.toCaseFolded().unicode()) + 1u;
}

bool fitsOnOneLine(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'\0' || c == u'\n' || c == u'\r')
            return false;
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

} // namespace

bool isValidKeyPath(const QString& path)
{
    if (path.isEmpty())
        return true;
    qsizetype depth = 0;
    for (QStringView name : QStringView(path).split(u'\\')) {
        // A leading, trailing or doubled backslash gives an empty name and fails here. A path of
        // 512 names passes, one of 513 does not.
        if (++depth > MaxKeyDepth || name.isEmpty() || name.size() > MaxKeyNameLength || !fitsOnOneLine(name))
            return false;
    }
    return true;
}

bool isValidValueName(const QString& name)
{
    return fitsOnOneLine(name);
}

bool sameRegistryName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && nameRank(a[i]) != nameRank(b[i]))
            return false;
    }
    return true;
}

quint64 foldedHash(QStringView name, quint64 from)
{
    quint64 hash = from;
    for (QChar c : name) {
        // No length or end mark goes in, so hashing "a\" and going on with "b" equals hashing
        // "a\b".
        hash ^= nameRank(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool keyPathLess(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] == b[i])
            continue;
        const uint ra = nameRank(a[i]);
        const uint rb = nameRank(b[i]);
        // "Soft\x" comes before "Soft x": the backslash ranks 0, the space 33.
        if (ra != rb)
            return ra < rb;
    }
    return a.size() < b.size();
}

} // namespace tempovane
