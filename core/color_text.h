// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/color.h"

#include <QString>

namespace tempovane {

// The identifier of a named colour, otherwise "$" and eight uppercase hex digits.
QString ColorToText(TColor color);

// An identifier (letters A to Z in either case) or an integer text; anything
// else throws AppError "'<text>' is not a valid integer value".
TColor TextToColor(const QString& text);

} // namespace tempovane
