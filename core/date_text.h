// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/date_time.h"

#include <QLocale>
#include <QString>

namespace tempovane {

// A day number as stored: at most 15 significant digits without trailing
// zeros, the locale's decimal separator and no grouping; an exponent only for
// magnitudes no day number reaches (below 1E-5 or from 1E15 up).
// 36526 -> "36526", 36526.5 -> "36526,5" in a comma locale.
QString DateToText(TDateTime value, const QLocale& locale);

} // namespace tempovane
