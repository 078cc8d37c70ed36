#include "platform/system_clock.h"

#include <QDateTime>
#include <ctime>
#include <unistd.h>

uint32_t RealSystemClock::processId() const
{
    // Read once: it never changes, and a race asks for it at every tick.
    static const uint32_t pid = static_cast<uint32_t>(::getpid());
    return pid;
}

uint32_t RealSystemClock::tickCount() const
{
    // Milliseconds since the machine started, time spent suspended included.
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const uint64_t ms = uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms); // wraps like a 32-bit tick counter
}

TimeOfDay RealSystemClock::utcTimeOfDay() const
{
    const QTime t = QDateTime::currentDateTimeUtc().time();
    return { t.hour(), t.minute(), t.second(), t.msec() };
}

QDate RealSystemClock::localDate() const
{
    return QDate::currentDate();
}
