// The timed incentives: promoting a sale, the four special offers for a player who runs low, and the daily reward.
// None of them starts in kids mode or in an edition without them, but whatever runs ends on time everywhere. The main
// loop calls the per-frame operations.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn {

// What is on the screen, as far as offers care.
struct OfferScreen {
    bool onMap = false;
    bool headingForMap = false;
    bool popupShowing = false;
    bool shopping = false;   // a store or purchase page is open, under which no offer starts
    bool purchasing = false; // the pages of a purchase are open, under which nothing ends
    bool usingUnlockable = false;
};

class Offers : public Component, public Single<Offers> {
public:
    Offers() : Component(Stage::Never) {}

    std::function<OfferScreen()> screen = [] { return OfferScreen{}; };
    Signal<> onChanged; // a sale or a special offer has started or ended, or their percentages have changed
    std::function<bool()> unlockableCheckInventory = [] { return false; };

    // First in every frame, so that every screen shows what it decides. A special offer ends at its last second, and
    // the day is decided again once the date has turned, wherever the player is; the sale also once the offer that
    // held it off has ended. Nothing ends under the pages of a purchase, which grants what the store's page showed;
    // the store's page then shows the plain amounts. A sale may start anywhere.
    void KeepUpWithTheDay();

    void SeeIfPromoteASaleOrSpecialOfferPopup();
    void DealWithGivingDailyRewards();

    // Rolls the day over when a new one has begun. True when that earns a reward.
    bool SeeIfDailyRewardToBeGiven();

    // The day's allowances of adverts, from the configuration.
    static void RefillAdvertAllowances();

    struct DailyReward {
        int tokens = 0;
        int coins = 0; // before the coin doubler
    };

    // For day 1 to 5 of the streak.
    static DailyReward RewardForDay(int day);

private:
    static constexpr double secondsBetweenUnlockables = 120;

    bool PromoteUnlockable(const OfferScreen& showing);

    double lastunlocakabletime = -secondsBetweenUnlockables;
};

} // namespace qorn
