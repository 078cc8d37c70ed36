#pragma once

#include <QDate>
#include <cstdint>

// Time of day in UTC, as the random generator's clock seed needs it.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Process id, tick count and the time of day: the three things the game's
// random generator takes from the system; and the local date, which the
// game record shows. Tests put a fixed clock here.
class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual uint32_t processId() const = 0;
    virtual uint32_t tickCount() const = 0; // milliseconds since the system started
    virtual TimeOfDay utcTimeOfDay() const = 0;
    virtual QDate localDate() const = 0;
};

class RealSystemClock final : public SystemClock {
public:
    uint32_t processId() const override;
    uint32_t tickCount() const override;
    TimeOfDay utcTimeOfDay() const override;
    QDate localDate() const override;
};
