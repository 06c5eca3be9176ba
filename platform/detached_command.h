// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace tempovane {

// Starts a command line the user wrote, with no shell between: the line is
// split into the program and its arguments as QProcess splits it (blanks
// apart, double quotes around an argument with blanks, three double quotes
// for one), and the program runs on its own, neither waited for nor ended
// with this one. Returns why it could not start, or nothing once it has.
std::optional<QString> startDetachedCommand(const QString& commandLine, const QProcessEnvironment& environment);

} // namespace tempovane
