#include "progress/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace qorn::Calendar {
namespace {

using std::chrono::local_days;

// A day or month that overshoots runs on into the next, so "20270231" is early March.
local_days Unpack(int packedDate)
{
    packedDate = std::clamp(packedDate, 0, 9999'12'31);
    const auto month =
        std::chrono::year(packedDate / 10000) / std::chrono::January + std::chrono::months(packedDate / 100 % 100 - 1);
    return local_days(month / 1) + std::chrono::days(packedDate % 100 - 1);
}

int Narrow(long long seconds)
{
    constexpr long long limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(seconds, -limit, limit));
}

} // namespace

int PackedDate(const DateTime& now)
{
    return now.year * 10000 + now.month * 100 + now.day;
}

int DayNumber(const DateTime& now)
{
    return now.year * 365 + now.DayOfYear();
}

int TimeStamp(const DateTime& now)
{
    return now.DayOfYear() * day + now.SecondOfDay();
}

int DaysSince(int packedDate, const DateTime& now)
{
    return static_cast<int>((Unpack(PackedDate(now)) - Unpack(packedDate)).count());
}

int SecondsUntil(int packedDate, int secondOfDay, const DateTime& now)
{
    return Narrow(-static_cast<long long>(DaysSince(packedDate, now)) * day + secondOfDay - now.SecondOfDay());
}

// Stamps give the first of January the number 1, so they count from the last day of the year before.
int SecondsUntilStamp(int stamp, int year, const DateTime& now)
{
    return SecondsUntil(PackedDate({.year = year - 1, .month = 12, .day = 31}), stamp, now);
}

std::string ClockText(int seconds)
{
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / hour, seconds % hour / minute, seconds % minute);
}

} // namespace qorn::Calendar
