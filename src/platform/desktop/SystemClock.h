/*
 * Declares the Clock that takes its times from the running system.
 */
#pragma once

#include "platform/Clock.h"

namespace qorn {

class SystemClock : public Clock {
public:
    double RealTime() const override;
    LocalTime Now() const override;
    UtcTime UtcNow() const override;
};

} // namespace qorn
