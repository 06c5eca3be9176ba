// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

namespace tempovane {

// A file under the old header, "REGEDIT4", is UTF-8 or in the Windows-1252
// code page, and its string data written as hex holds code page bytes: it is
// taken in the current form, in UTF-8, under the current header, with that
// data written as the current form writes it. Every other line keeps its text.
QByteArray inCurrentForm(const QByteArray& bytes);

} // namespace tempovane
