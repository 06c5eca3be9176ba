#pragma once

#include <QDateTime>

namespace tempovane {

// The local wall clock: today's date and the time of day to the millisecond,
// and through its time zone the offset from UTC in force.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace tempovane
