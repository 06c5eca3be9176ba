// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/wall_clock.h"

#include <QDateTime>

namespace tempovane {

// The local wall clock: today's date and the time of day to the millisecond,
// and through its time zone the offset from UTC in force. Its readings are
// instants: an hour the clocks show twice keeps its own pass.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return localClockAt(QDateTime::currentMSecsSinceEpoch()); }
};

} // namespace tempovane
