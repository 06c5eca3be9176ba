// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/repeat_schedule.h"

#include <algorithm>

namespace tempovane {

QDateTime nextCycleEnd(const QDateTime& end, std::chrono::milliseconds duration, const QDateTime& now)
{
    // At least one millisecond, so that the division below never divides by zero.
    const qint64 length = std::max<qint64>(duration.count(), 1);
    const qint64 past = end.msecsTo(now);
    // With a length of 60000 ms and now 150000 ms past the end, 2 + 1 = 3 cycles lead to 180000
    // ms; exactly on the end it is one.
    const qint64 cycles = past < 0 ? 1 : past / length + 1;
    return end.addMSecs(cycles * length);
}

} // namespace tempovane
