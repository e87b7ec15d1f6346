// A phone's functions on a machine that has none of them: each request is written to the log.
#pragma once

#include "platform/Handheld.h"
#include "platform/Log.h"

namespace qorn {

// Keeps no state of its own: the loading priority and the indicator style are members of the base
// class, so code that reads them there sees the same values as on a phone.
class StandInHandheld : public Handheld {
public:
    void Describe(DeviceFacts& facts) const override
    {
        // These facts are set to false, not left out, so each one has a definite answer.
        for (const char* lacking : {"isMobilePlatform", "autorotateToLandscapeLeft", "autorotateToLandscapeRight",
                                    "autorotateToPortrait", "autorotateToPortraitUpsideDown"})
            facts.Set(lacking, false);
        facts.Set("acceleration", "(0.0, 0.0, 0.0)");
        facts.Set("accelerationEventCount", 0);
    }

    void SetBackgroundLoadingPriority(LoadingPriority priority) override
    {
        // Stored as well as logged, so the priority reads back as it was set. The log shows the
        // number of the enum value.
        backgroundLoadingPriority = priority;
        LogInfo("[Handheld] Background loading priority {}", static_cast<int>(priority));
    }

    bool PlayFullScreenMovie(const std::string& path, Colour, MovieControlMode, MovieScalingMode) override
    {
        LogInfo("[Handheld] Play movie \"{}\"", path);
        // Returns at once, without waiting for any playback; false reports that no movie ran.
        return false;
    }

    void StartActivityIndicator() override
    {
        LogInfo("[Handheld] Start activity indicator {}", activityIndicatorStyle);
    }
    void StopActivityIndicator() override { LogInfo("[Handheld] Stop activity indicator"); }
    void Vibrate() override { LogInfo("[Handheld] Vibrate"); }
    void ClearShaderCache() override { LogInfo("[Handheld] Clear shader cache"); }
};

} // namespace qorn
