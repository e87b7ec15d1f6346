// What the game tells the waterfall: a priority for each network and kind of advert, and how banners behave.
#pragma once

#include "platform/sdk/MediationSdk.h"

#include <functional>

namespace qorn::Common {

struct WaterfallSettings {
    using BannerPosition = qorn::BannerPosition;
    using Name = std::optional<std::string>; // the first that is given stays

    struct SourceBase {
        int Priority = 0; // the highest is asked first; 0 or less is off

        void SetPriority(int priority) { Priority = priority; }
    };

    struct Zoned : SourceBase {
        Name Zone;
        void AddZone(std::string zone) { Zone = Zone.value_or(std::move(zone)); }
    };

    struct Located : SourceBase {
        Name Location;
        void AddLocation(std::string location) { Location = Location.value_or(std::move(location)); }
    };

    struct Placed : SourceBase {
        Name Placement;
        void AddPlacement(std::string placement) { Placement = Placement.value_or(std::move(placement)); }
    };

    // Every kind of advert has these networks.
    struct Networks {
        Zoned adColony;
        SourceBase appLovin;
        SourceBase appLovinMAX;
        SourceBase adMob;
        Placed facebook;
        SourceBase ironSource;
    };

    struct Banner : Networks {
        BannerPosition position = BannerPosition::Top;
        float duration = 30; // real seconds; 0 keeps a banner up until banners are suppressed
        float interval = 0;  // seconds between one banner and the next
        std::function<bool()> supressFunc;
        SourceBase amazon;
    };

    struct FullScreen : Networks {
        Located chartboost;
        Placed inMobi;
        Placed tapjoy;
    };

    struct Interstitial : FullScreen {
        SourceBase amazon;
    };

    struct RewardedVideo : FullScreen {
        Placed velmora;
        SourceBase vungle;
    };

    Banner banner;
    Interstitial interstitial;
    RewardedVideo rewardedVideo;
};

} // namespace qorn::Common
