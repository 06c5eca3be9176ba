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

// A value as the file writes it: its line, and continuation lines for long
// hex data, each ended by "\n".
QString valueLines(const QString& name, const RegistryValue& value);

} // namespace tempovane
