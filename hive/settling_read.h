// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/open_file.h"

#include <QByteArray>
#include <chrono>

namespace tempovane {

// Bytes another program may be in the middle of writing: an empty file, or
// one that stops inside a line.
bool looksCutShort(const QByteArray& bytes);

// The file's content once a save in progress is done: read again until it
// no longer looks cut short and has stayed the same for a tenth of a second,
// for the given time at most. seen is what was read last.
FileContent settledContent(const OpenFile& file, FileContent seen, std::chrono::milliseconds longest);

} // namespace tempovane
