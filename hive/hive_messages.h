// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"
#include "hive/system_call.h"
#include "hive/format/reg_lines.h"

#include <QList>
#include <QString>

namespace tempovane {

// What the settings file's users read when something goes wrong with it.

QString readMessage(const FileFailure& failure, const QString& filePath);
QString writeMessage(const FileFailure& failure, const QString& filePath);
// What failed, whole, for the caller's own words: the path and the reason.
QString causeOf(const FileFailure& failure);
RegistryWriteError writeError(const FileFailure& failure, const QString& filePath);
QString damagedMessage(const QString& filePath, const RegFileError& error, const QString& movedTo);
QString damagedAndStuckMessage(const QString& filePath, const RegFileError& error, const FileFailure& failure);
QString danglingLinkMessage(const QString& filePath, const QString& target);
// Names the first few of the lines, and counts them all: a file with
// thousands of them gets a message that fits on a screen.
inline constexpr qsizetype NamedUnreadableLines = 5;
QString unreadableLinesMessage(const QString& filePath, const QList<RegFileError>& firstLines, qsizetype count);

} // namespace tempovane
