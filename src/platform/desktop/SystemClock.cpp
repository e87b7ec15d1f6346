/*
 * Reads the steady clock for elapsed time and the system clock for dates, deriving local time from
 * UTC.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace qorn {

using namespace std::chrono;

double SystemClock::RealTime() const
{
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::Now() const
{
    const UtcTime now = UtcNow();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // Where local time is two hours ahead, tm_gmtoff is 7200, so 10:00 becomes 12:00.
    return LocalTime{now.time_since_epoch() + seconds{local.tm_gmtoff}};
}

UtcTime SystemClock::UtcNow() const
{
    return floor<milliseconds>(system_clock::now());
}

} // namespace qorn
