// The forms in which the save keeps dates and times, the arithmetic on them, and the texts of the play clocks.
// All are in local time. The forms are fixed by existing saves; waits are counted in real days and seconds.
#pragma once

#include "platform/Clock.h"

#include <string>

namespace qorn::Calendar {

inline constexpr int minute = 60;
inline constexpr int hour = 60 * minute;
inline constexpr int day = 24 * hour;

// yyyymmdd.
int PackedDate(const DateTime& now);

// Year x 365 + day of the year, so a leap year's last day shares its number with the next.
int DayNumber(const DateTime& now);

// Day of the year x 86400 + second of the day.
int TimeStamp(const DateTime& now);

// Negative for a date still to come. A number that is no date lies in the distant past.
int DaysSince(int packedDate, const DateTime& now);

// Both are negative once the moment has passed. A stamp counts from `year`, and may reach beyond its end.
int SecondsUntil(int packedDate, int secondOfDay, const DateTime& now);
int SecondsUntilStamp(int stamp, int year, const DateTime& now);

// "hh:mm:ss", however many hours there are.
std::string ClockText(int seconds);

} // namespace qorn::Calendar
