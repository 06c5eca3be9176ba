// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/key_line.h"

#include "hive/format/registry_names.h"

#include <QCoreApplication>
#include <QList>

namespace tempovane {

namespace {

// Reads a key line in steps: the brackets come off, a leading minus marks a deletion, and what
// stands before the first backslash is the hive. The rest is the path, checked for depth and name
// lengths and then for validity as a whole. The first fault found ends the reading and goes into
// the result as a translated reason.
bool isCurrentUserRoot(QStringView root)
{
    return root.compare(QLatin1StringView("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0
        || root.compare(QLatin1StringView("HKCU"), Qt::CaseInsensitive) == 0;
}

// belowRoot tells "[HKCU\]", where nothing follows the backslash and that is a fault, from
// "[HKCU]", the root itself. Depth and length are checked before general validity so that the
// message can name the limit that was passed.
QString keyPathFault(const QString& path, bool belowRoot)
{
    if (belowRoot && path.isEmpty())
        return QCoreApplication::translate("RegistryHive", "an invalid key name");
    if (path.isEmpty())
        return {};
    qsizetype depth = 0;
    for (QStringView name : QStringView(path).split(u'\\')) {
        if (++depth > MaxKeyDepth)
            //: What is wrong with a line of the settings file, named in brackets after the line in the message about such lines; %1 is a number
            return QCoreApplication::translate("RegistryHive", "a key more than %1 levels deep").arg(MaxKeyDepth);
        if (name.size() > MaxKeyNameLength)
            return QCoreApplication::translate("RegistryHive", "a key name longer than %1 characters").arg(MaxKeyNameLength);
    }
    return isValidKeyPath(path) ? QString() : QCoreApplication::translate("RegistryHive", "an invalid key name");
}

} // namespace

KeyLine readKeyLine(QStringView line, bool utf8)
{
    KeyLine key;
    if (!utf8) {
        key.problem = notUtf8Reason();
        return key;
    }
    if (!line.endsWith(u']')) {
        key.problem = QCoreApplication::translate("RegistryHive", "a key line without its closing bracket");
        return key;
    }
    // The line must begin with its opening bracket, which is cut without a look.
    // "[-HKCU\Soft\App]" gives a deletion, the root "HKCU" and the path "Soft\App".
    QStringView inner = line.mid(1, line.size() - 2);
    key.deletion = inner.startsWith(u'-');
    if (key.deletion)
        inner = inner.mid(1);
    const qsizetype rootEnd = inner.indexOf(u'\\');
    const QStringView root = rootEnd < 0 ? inner : inner.left(rootEnd);
    if (root.trimmed().isEmpty()) {
        key.problem = QCoreApplication::translate("RegistryHive", "a key line without a hive");
        return key;
    }
    // The path of another hive's key is neither kept nor checked, so a fault in it is not
    // reported.
    key.otherHive = !isCurrentUserRoot(root);
    if (key.otherHive)
        return key;
    key.path = rootEnd < 0 ? QString() : inner.mid(rootEnd + 1).toString();
    key.problem = keyPathFault(key.path, rootEnd >= 0);
    return key;
}

QString notUtf8Reason()
{
    return QCoreApplication::translate("RegistryHive", "text that is not UTF-8");
}

QString strayLineReason()
{
    return QCoreApplication::translate("RegistryHive", "a line that is neither a key, a value nor a comment");
}

QString valueBeforeFirstKeyReason()
{
    return QCoreApplication::translate("RegistryHive", "a value before the first key");
}

} // namespace tempovane
