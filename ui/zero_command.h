// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace tempovane {

// The environment of a countdown's command at zero: the program's own, with
// the countdown's title as TEMPOVANE_TITLE and the instant of its zero,
// ISO 8601 with milliseconds and the offset from UTC, as TEMPOVANE_TARGET.
QProcessEnvironment zeroCommandEnvironment(QProcessEnvironment base, const QString& title, const QDateTime& instant);

// Starts the command a countdown names (the user's own, from the command
// line or their settings, run as given); when it cannot start, the message
// that says so, with the command and the reason.
std::optional<QString> runZeroCommand(const QString& command, const QString& title, const QDateTime& instant);

} // namespace tempovane
