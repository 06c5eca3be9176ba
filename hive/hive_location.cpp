// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/hive_location.h"

#include "core/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <pwd.h>
#include <unistd.h>

namespace tempovane {

namespace {

// Works out the settings file's path from the environment, falling back from the configuration
// folder to HOME and then to the user database. A relative path counts as unset at each step, so
// the result does not depend on the working directory. Nothing here looks at the file or creates
// its folder.
QString absoluteOrEmpty(const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : QString();
}

// A session started without HOME still has a home folder in the user database.
QString homeFolder(const QProcessEnvironment& environment)
{
    const QString home = absoluteOrEmpty(environment.value(QStringLiteral("HOME")));
    if (!home.isEmpty())
        return home;
    // The entry lies in storage that a later getpwuid call may overwrite, so its folder is decoded
    // into a QString at once.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return absoluteOrEmpty(QFile::decodeName(entry->pw_dir));
    return {};
}

} // namespace

QString hiveFilePath(const QProcessEnvironment& environment)
{
    QString configHome = absoluteOrEmpty(environment.value(QStringLiteral("XDG_CONFIG_HOME")));
    if (configHome.isEmpty()) {
        const QString home = homeFolder(environment);
        if (home.isEmpty())
            throw AppError(QCoreApplication::translate("RegistryHive", "The settings cannot be kept: no home folder is set for this user"));
        configHome = home + QStringLiteral("/.config");
    }
    // Folds doubled slashes: a HOME of "/" gives "//.config" above, and
    // "/.config/tempovane/registry.reg" here.
    return QDir::cleanPath(configHome + QStringLiteral("/tempovane/registry.reg"));
}

QString hiveFilePath()
{
    return hiveFilePath(QProcessEnvironment::systemEnvironment());
}

} // namespace tempovane
