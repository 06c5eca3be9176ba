// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"

#include <QString>

namespace tempovane {

// How the program writes a value.

// A value as the program writes it: its lines, long hex data continued on
// indented lines, each ended by eol (the last one too, after the comment).
QString valueLines(const QString& name, const RegistryValue& value, const QString& eol, const QString& comment = {});

} // namespace tempovane
