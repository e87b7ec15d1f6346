// Time and the calendar. Nothing above this layer asks the system what time it is, so a run can be repeated.
#pragma once

#include <chrono>

namespace qorn {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some fixed moment. Never goes back, whatever is done to the calendar.
    virtual double RealTime() const = 0;
    virtual LocalTime Now() const = 0;
    virtual UtcTime UtcNow() const = 0;
};

// A local time as the calendar and the clock face show it. Months, days and days of the year count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static DateTime From(LocalTime time);
    LocalTime ToLocalTime() const;
    int DayOfYear() const;
    int SecondOfDay() const { return (hour * 60 + minute) * 60 + second; }
};

} // namespace qorn
