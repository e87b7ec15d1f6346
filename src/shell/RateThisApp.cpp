/*
 * Routes a request for a rating to one of two places, chosen by the Amazon build flag: the native
 * dialogs or the store's review flow. The dialogs' answers come back as button names, native
 * messages or a notice that the store will open, and all end in the same two signals, onRateNowOk
 * and onRateNowCancel.
 */
#include "shell/RateThisApp.h"

#include "support/AndroidUtils.h"
#include "support/ConfigHandler.h"
#include "support/NativeMessageHandler.h"
#include "support/TextHandler.h"

namespace qorn {

void RateThisApp::Start()
{
    StartTask(SetUp());
}

void RateThisApp::OnDestroy()
{
    dialogs.RemoveListener(*this);
}

Task RateThisApp::SetUp()
{
    // The address and texts come from the configuration, so they are filled in only once it is
    // ready. Until then they are empty, and no answer from a dialog is heard.
    co_await Kestrune::ConfigHandler::WaitUntilReady();
    Listen(NativeMessageHandler::comp().onMessage, [this](const std::string& text) { HandleNativeMessage(text); });
    url = ConfigString("iTunesReviewURL.Free");
    title = Message("ratethisappMess");
    message = Message("ratethisappdescMess");
    dialogs.AddListener(*this);
}

void RateThisApp::RateNow()
{
    if (AndroidUtils::comp().isAmazonBuild)
        dialogs.AskForReviewNow(title, message);
    else
        StartTask(AndroidReview::comp().seeIfWeCanReview());
}

void RateThisApp::AutoRate()
{
    // Both numbers come from one configuration entry: index 0 holds the launches, index 1 the
    // hours.
    if (AndroidUtils::comp().isAmazonBuild)
        dialogs.AskForReview({.launchesUntilPrompt = ConfigInt("iOSRateThisApp", 0),
                              .hoursBetweenPrompts = ConfigInt("iOSRateThisApp", 1)},
                             title, message);
}

void RateThisApp::HandleNativeMessage(std::string_view text)
{
    // Any other message is ignored, as the signal is not reserved for ratings.
    if (text == "IOS_RATENOW_CANCEL")
        onRateNowCancel();
    else if (text == "IOS_RATENOW_OK")
        onRateNowOk();
}

void RateThisApp::OnAlertButtonClicked(std::string_view button)
{
    if (button == "Cancel")
        onRateNowCancel();
    else if (button == "OK!")
        onRateNowOk();
}

Task AndroidReview::seeIfWeCanReview()
{
    LogInfo("Review: asking the store for a ticket");
    try {
        // The store may answer when the scene has gone.
        reviewManager.RequestReviewFlow([](std::optional<ReviewService::Ticket> ticket, std::string_view error) {
            if (!ticket)
                LogWarning("Review: the store gave no ticket: {}", error);
            else if (AndroidReview* self = instance())
                self->playReviewInfo = std::move(ticket);
        });
    } catch (const std::exception& error) {
        // A failed request is only logged; a ticket that is already held can still be used below.
        LogError("Review: the store could not be asked: {}", error.what());
    }

    if (CanShowReview()) {
        LogInfo("Review: showing the store's sheet");
        reviewManager.LaunchReviewFlow(*playReviewInfo);
    }
    co_await NextFrame();
}

} // namespace qorn
