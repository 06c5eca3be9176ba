// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace tempovane {

// The folder whose desktop entries the session starts at login:
// $XDG_CONFIG_HOME/autostart, by default ~/.config/autostart.
QString autostartFolder();

// The entry's file name for a countdown: the same for names that differ
// only in case (they name one countdown), and a plain file name whatever
// the name holds.
QString autostartFileName(const QString& profile);

// A command line as a desktop entry's Exec value: each argument quoted where
// it holds a character the format reserves, percent signs doubled, and the
// value's own escapes on top.
QString desktopExecValue(const QStringList& command);

// The entry that starts `program --profile NAME` at login, named `name`.
QString autostartEntryText(const QString& program, const QString& profile, const QString& name);

// Writes the entry into the folder, made if missing, replacing one there;
// a failure is thrown as AppError naming the file and the cause.
void writeAutostartEntry(const QString& folder, const QString& program, const QString& profile, const QString& name);
// Removes the entry; one already gone is fine. A failure is thrown as AppError.
void removeAutostartEntry(const QString& folder, const QString& profile);
bool hasAutostartEntry(const QString& folder, const QString& profile);

} // namespace tempovane
