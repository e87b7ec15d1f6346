#pragma once

#include "engine/Engine.h"
#include "support/DateTimeExtensions.h"

namespace qorn {

// "09:07:00.250 #120 [FA] text": the time of day, the frame, and whose line it is.
inline std::string StampedLine(std::string_view tag, std::string_view text)
{
    return fmt::format("{} #{} [{}] {}", DateTimeExtensions::PreciseTimeOfDay(LocalNow()), Time().frameCount, tag,
                       text);
}

} // namespace qorn
