// Asking the player to rate the game: through the store's own review sheet, or with a native dialog where the store
// has none.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/NativeDialogs.h"
#include "platform/ReviewService.h"

namespace qorn {

class RateThisApp : public Component, public Single<RateThisApp>, private NativeDialogs::Listener {
public:
    explicit RateThisApp(NativeDialogs& dialogs) : Component(Stage::Never), dialogs(dialogs) {}

    Signal<> onRateNowOk;
    Signal<> onRateNowCancel;
    std::string url; // of the game's page in the store

    void RateNow();

    // Leaves it to the dialog to ask, after the configured number of launches. Not where there is a review sheet.
    void AutoRate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task SetUp();
    void HandleNativeMessage(std::string_view text);
    void OnAlertButtonClicked(std::string_view button) override;
    void OnWillOpenStore() override { onRateNowOk(); }

    NativeDialogs& dialogs;
    std::string title;
    std::string message;
};

class AndroidReview : public Component, public Single<AndroidReview> {
public:
    explicit AndroidReview(ReviewService& reviewManager) : Component(Stage::Never), reviewManager(reviewManager) {}

    // Asks the store for a ticket, and shows the sheet with the one that an earlier call got.
    Task seeIfWeCanReview();

    bool CanShowReview() const { return playReviewInfo.has_value(); }

private:
    ReviewService& reviewManager;
    std::optional<ReviewService::Ticket> playReviewInfo;
};

} // namespace qorn
