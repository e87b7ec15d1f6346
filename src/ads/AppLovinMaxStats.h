// What adverts have earned. The network that would report it is not in this build, so every figure stays at zero.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <chrono>

namespace qorn::Common::Modules {

class AppLovinMaxStats : public Component, public Single<AppLovinMaxStats> {
public:
    struct SaveData {
        // A time point starts at zero, the clock's epoch, which HasStartDate takes to mean that no
        // date has been set.
        std::chrono::local_seconds startDate;
        double rewardedRevenue = 0;
        double interstitialRevenue = 0;
        double bannerRevenue = 0;
        int rewardedCount = 0;
        int interstitialCount = 0;
        int bannerCount = 0;
    };

    AppLovinMaxStats() : Component(Stage::Never) {}

    // The comparison is strict, so a date equal to the epoch also counts as none. Ask this before
    // relying on GetStartDate, which returns the epoch in that case.
    bool HasStartDate() const { return saveData.startDate > std::chrono::local_seconds{}; }
    std::chrono::local_seconds GetStartDate() const { return saveData.startDate; }
    double GetBannerRevenue() const { return saveData.bannerRevenue; }
    double GetInterstitialRevenue() const { return saveData.interstitialRevenue; }
    double GetRewardedRevenue() const { return saveData.rewardedRevenue; }
    // Added up on each call from the three getters, so the total cannot drift from its parts: 0.5,
    // 2 and 1.5 give 4.
    double GetTotalRevenue() const { return GetBannerRevenue() + GetInterstitialRevenue() + GetRewardedRevenue(); }
    int GetBannerCount() const { return saveData.bannerCount; }
    int GetInterstitialCount() const { return saveData.interstitialCount; }
    int GetRewardedCount() const { return saveData.rewardedCount; }

    // Public, and read directly by the getters, so whatever is put here shows in them at once.
    SaveData saveData;
};

} // namespace qorn::Common::Modules
