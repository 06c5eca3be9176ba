// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/reg_file.h"

#include <QByteArray>

namespace tempovane {

// Writes the current header in the file's form, then its own keys in tree
// order and the kept ones. A key unchanged since it was read is written as
// it was; a changed one keeps its comments and unreadable lines in place.
QByteArray serialiseRegFile(const RegFile& file);
QByteArray serialiseRegFile(const HiveData& data);

} // namespace tempovane

namespace tempovane {

// The lines of a key read from a file, as the writer writes them back
// while the key is unchanged, in the form they were read in: without the
// line break that ends the key, which takes the form it is written in.
QByteArray keptKeyBytes(const QStringList& lines, const RegFileForm& form);

// A value as the file writes it: its line, and continuation lines for long
// hex data, each ended by "\n".
QString valueLines(const QString& name, const RegistryValue& value);

} // namespace tempovane
