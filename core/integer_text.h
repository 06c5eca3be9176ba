// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tempovane {

// The integer form of stored numbers and colours: leading spaces, then an
// optional sign and decimal digits, or "$" and hexadecimal digits (at most
// eight significant ones; $80000000 and up are negative). Nothing may follow
// the digits. Nothing when the text does not convert or leaves 32 bits.
std::optional<std::int32_t> TextToInteger(const QString& text);

} // namespace tempovane
