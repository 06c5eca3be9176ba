// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/shell_open.h"

#include "ui/platform_choice.h"

#include <QProcess>
#include <QStandardPaths>

namespace tempovane {

// Starts xdg-open, found on the search path, as a detached process with the address as its
// argument; without an opener the call does nothing.
void OpenAddress(const QString& address)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return;
    QProcess process;
    process.setProgram(opener);
    process.setArguments({address});
    process.setProcessEnvironment(startedProgramEnvironment(QProcessEnvironment::systemEnvironment()));
    // The opener keeps running after the local QProcess is destroyed.
    process.startDetached();
}

} // namespace tempovane
