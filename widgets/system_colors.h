// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/color.h"

#include <QColor>
#include <QPalette>

namespace tempovane {

// The colour a TColor paints with. System colours come from the palette, so
// a widget's style and palette decide them; clNone is fully transparent.
QColor toQColor(TColor color, const QPalette& palette);

} // namespace tempovane
