// Starts the outside services that need nothing of the screens, and pays for rewarded videos.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "services/moregames/MoreGames.h"

namespace qorn {

class Main : public Component, public Single<Main> {
public:
    Main() : Component(Stage::Never) {}

    // Once the player's record is loaded.
    void StartServices();

    // Shows the reward screen's bonus video, which pays so many tokens. False when none starts.
    bool ShowRewardScreenVideo(int tokens);

    // Pays only for a video watched to its end. The page that waits for it steps back either way.
    void OnVideoAdPlayed(bool watched);
    void OnAmazonAdPlayed();

    // Counts an ordinary video, and pays when enough have been watched.
    static void CountWatchedVideo();

    // No network offers an unlockable advert on this platform.
    static bool unlockableCheckInventory() { return false; }
    static void ShowUnlockableAd() {}

    bool rewardscreenrewardedad = false; // the video now showing is the reward screen's bonus
    int rewardscreenrewardedadTokensToGive = 0;
    Common::MoreGames::Config MGconfig;

private:
    void VungleInit();
    Task TapJoyInit();
};

} // namespace qorn
