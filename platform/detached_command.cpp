// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/detached_command.h"

#include <QCoreApplication>
#include <QProcess>

namespace tempovane {

std::optional<QString> startDetachedCommand(const QString& commandLine, const QProcessEnvironment& environment)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return QCoreApplication::translate("DetachedCommand", "it names no program");
    QProcess process;
    process.setProgram(arguments.takeFirst());
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    // Its output goes where the program's own goes; it reads nothing.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return process.errorString();
    return std::nullopt;
}

} // namespace tempovane
