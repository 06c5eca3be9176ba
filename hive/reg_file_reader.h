// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/reg_file.h"

#include <QByteArray>
#include <variant>

namespace tempovane {

// Reads what regedit reads: UTF-16LE or UTF-8, CRLF, LF or CR line ends, the
// current header or "REGEDIT4", "HKCU" for HKEY_CURRENT_USER, comment lines
// and comments after values, and key and value deletions, applied in the
// order they come. A line that cannot be read is kept and listed in the
// result; only a file that is no registry export at all (no header, text
// that is not text) is an error.
std::variant<RegFile, RegFileError> parseRegFile(const QByteArray& bytes);

} // namespace tempovane
