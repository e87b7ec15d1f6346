/*
 * Formats dates and times from the fields of a DateTime with fixed patterns and English month
 * names, the longer forms being built from the shorter ones.
 */
#include "support/DateTimeExtensions.h"

#include <fmt/core.h>

#include <array>

namespace qorn::DateTimeExtensions {

std::string ToStringEnglishGB(const DateTime& dateTime)
{
    return fmt::format("{} {}", ToShortDateStringEnglishGB(dateTime), TimeOfDay(dateTime));
}

std::string ToShortDateStringEnglishGB(const DateTime& dateTime)
{
    return fmt::format("{:02}/{:02}/{:04}", dateTime.day, dateTime.month, dateTime.year);
}

std::string ToLongDateStringEnglishGB(const DateTime& dateTime)
{
    constexpr std::array months{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1, so month 3 reads index 2, "March". A month outside 1 to 12 makes `at`
    // throw std::out_of_range.
    return fmt::format("{:02} {} {:04}", dateTime.day, months.at(dateTime.month - 1), dateTime.year);
}

std::string TimeOfDay(const DateTime& dateTime)
{
    return fmt::format("{:02}:{:02}:{:02}", dateTime.hour, dateTime.minute, dateTime.second);
}

std::string PreciseTimeOfDay(const DateTime& dateTime)
{
    // Padding keeps the fraction true: 7 milliseconds print as ".007", not ".7".
    return fmt::format("{}.{:03}", TimeOfDay(dateTime), dateTime.millisecond);
}

} // namespace qorn::DateTimeExtensions
