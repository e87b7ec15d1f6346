// Dates and times as they are written in Britain, whatever the locale.
#pragma once

#include "platform/Clock.h"

#include <string>

namespace qorn::DateTimeExtensions {

std::string ToStringEnglishGB(const DateTime& dateTime);          // 05/03/2026 09:07:00
std::string ToShortDateStringEnglishGB(const DateTime& dateTime); // 05/03/2026
std::string ToLongDateStringEnglishGB(const DateTime& dateTime);  // 05 March 2026

std::string TimeOfDay(const DateTime& dateTime);        // 09:07:00
std::string PreciseTimeOfDay(const DateTime& dateTime); // 09:07:00.250

} // namespace qorn::DateTimeExtensions
