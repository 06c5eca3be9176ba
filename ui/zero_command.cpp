// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/zero_command.h"

#include "platform/detached_command.h"
#include "ui/platform_choice.h"

#include <QCoreApplication>

namespace tempovane {

// Runs a countdown's command detached, with the title and instant added to its environment, and
// turns a failure to start into a translated message.
QProcessEnvironment zeroCommandEnvironment(QProcessEnvironment base, const QString& title, const QDateTime& instant)
{
    // insert() replaces a value inherited under the same name.
    base.insert(QStringLiteral("TEMPOVANE_TITLE"), title);
    base.insert(QStringLiteral("TEMPOVANE_TARGET"), instant.toString(Qt::ISODateWithMs));
    return base;
}

std::optional<QString> runZeroCommand(const QString& command, const QString& title, const QDateTime& instant)
{
    const std::optional<QString> reason = startDetachedCommand(
        command,
        zeroCommandEnvironment(startedProgramEnvironment(QProcessEnvironment::systemEnvironment()), title, instant));
    if (!reason)
        return std::nullopt;
    // Both texts go into one arg() call, so a "%2" within the command is not taken for the
    // reason's place.
    return QCoreApplication::translate("ZeroCommand", "The command at zero could not be started: %1 (%2)")
        .arg(command, *reason);
}

} // namespace tempovane
