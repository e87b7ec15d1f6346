// What a phone can do and a desktop cannot. Only the control panel asks for any of it.
#pragma once

#include "platform/DeviceFacts.h"
#include "platform/Geometry.h"

namespace qorn {

class Handheld {
public:
    enum class LoadingPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };
    enum class MovieControlMode { Full, Minimal, CancelOnInput, Hidden };
    enum class MovieScalingMode { None, AspectFit, AspectFill, Fill };

    virtual ~Handheld() = default;

    // Its sensors, and the ways in which its screen may turn.
    virtual void Describe(DeviceFacts& facts) const = 0;

    virtual void SetBackgroundLoadingPriority(LoadingPriority priority) = 0;
    virtual void StartActivityIndicator() = 0;
    virtual void StopActivityIndicator() = 0;
    virtual bool PlayFullScreenMovie(const std::string& path, Colour background, MovieControlMode,
                                     MovieScalingMode) = 0;
    virtual void Vibrate() = 0;
    virtual void ClearShaderCache() = 0;

    LoadingPriority backgroundLoadingPriority = LoadingPriority::BelowNormal; // as it was last set
    int activityIndicatorStyle = -1;                                          // -1 shows none
};

} // namespace qorn
