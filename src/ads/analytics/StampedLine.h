#pragma once

#include "engine/Engine.h"

namespace qorn {

// "09:07:00.250 #120 [FA] text": the time of day, the frame, and whose line it is.
inline std::string StampedLine(std::string_view tag, std::string_view text)
{
    const DateTime now = LocalNow();
    return fmt::format("{:02}:{:02}:{:02}.{:03} #{} [{}] {}", now.hour, now.minute, now.second, now.millisecond,
                       Time().frameCount, tag, text);
}

} // namespace qorn
