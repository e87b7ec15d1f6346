/*
 * Plays the part of an advert network: each request becomes a timed callback or a coroutine that
 * shows a placeholder and sends the listener the events of a real showing, in order. The behaviour
 * settings choose between success, no fill and failure. Interstitials are loaded on request,
 * whereas a rewarded video is loaded at Init and again after each showing. Offerwall earnings
 * gather in a counter until they are asked for.
 */
#include "standins/StandInMediation.h"

#include "engine/Engine.h"
#include "ui/canvas/CanvasDialog.h"

namespace qorn {
namespace {

using Outcome = AdvertBehaviour::Outcome;

} // namespace

// With no listener set, the event is dropped and not kept for a later one.
void StandInMediation::Send(Event event, Detail detail)
{
    if (listener)
        listener->OnEvent(event, std::move(detail));
}

void StandInMediation::SendLater(Event event, Detail detail, float seconds)
{
    // The detail moves into the callback, which outlives this call. The listener is looked up only
    // when the delay ends, so one set meanwhile gets the event.
    After(seconds, [this, event, detail = std::move(detail)] { Send(event, detail); });
}

void StandInMediation::After(float seconds, std::function<void()> action)
{
    StartTask(CallAfter(seconds, std::move(action)));
}

void StandInMediation::ReportImpression(std::string_view adUnit)
{
    if (listener)
        listener->OnImpressionData(fmt::format(R"({{"adUnit":"{}","adNetwork":"stand-in","revenue":0}})", adUnit));
}

void StandInMediation::Init(const std::string&)
{
    LogInfo("Stand-in adverts: started");
    LoadVideo();
}

void StandInMediation::SetConsent(bool given)
{
    // An empty consent differs from both true and false, so the first answer is logged even when
    // it is false; a repeat of the same answer is not.
    if (std::exchange(consent, given) != given)
        LogInfo("Stand-in adverts: consent is {}", given ? "given" : "withheld");
}

void StandInMediation::LoadBanner(BannerSize size, BannerPosition position, const Placement&)
{
    After(behaviour.banner.delaySeconds, [=, this] {
        // Leaves before DestroyBanner, so a failed load keeps the banner already on show.
        if (behaviour.banner.outcome == Outcome::NoFill || behaviour.banner.outcome == Outcome::Failure)
            return Send(Event::BannerLoadFailed, "no banner");
        // Only one banner is remembered, so the old one must go before its pointer is overwritten.
        DestroyBanner();
        banner = &ShowPlaceholderBanner(size, position);
        Send(Event::BannerLoaded);
        ReportImpression("banner");
    });
}

void StandInMediation::DestroyBanner()
{
    if (banner)
        std::exchange(banner, nullptr)->Discard();
}

void StandInMediation::LoadInterstitial()
{
    // A Failure still loads as ready here, because it is the showing that fails, in
    // PlayInterstitial.
    const auto [outcome, delaySeconds] = behaviour.interstitial;
    if (outcome == Outcome::NoFill)
        SendLater(Event::InterstitialLoadFailed, "no fill", delaySeconds);
    else
        SendLater(Event::InterstitialReady, {}, delaySeconds);
}

Task StandInMediation::PlayInterstitial()
{
    co_await NextFrame();
    if (behaviour.interstitial.outcome == Outcome::Failure)
        co_return Send(Event::InterstitialShowFailed, "the advert could not be shown");

    PlaceholderAdvert advert(PlaceholderAdvert::Kind::Interstitial);
    Send(Event::InterstitialOpened);
    Send(Event::InterstitialShowSucceeded);
    ReportImpression("interstitial");

    Countdown closes(Timeline::Real);
    behaviour.interstitial.StartClosing(closes);
    // Ends with whichever comes first, the placeholder being closed or the countdown falling due.
    while (!advert.IsClosed() && !closes.IsDue())
        co_await NextFrame();
    advert.Discard();
    Send(Event::InterstitialClosed);
}

void StandInMediation::LoadVideo()
{
    After(behaviour.rewardedVideo.delaySeconds, [this] {
        // Failure counts as available, so that the video can be asked for and then fail in
        // PlayVideo.
        videoIsReady = behaviour.rewardedVideo.outcome != Outcome::NoFill;
        Send(Event::RewardedVideoAvailabilityChanged, videoIsReady);
    });
}

Task StandInMediation::PlayVideo()
{
    // Cleared before the event goes out, so a listener that checks availability on hearing it
    // already finds false.
    videoIsReady = false;
    co_await NextFrame();
    Send(Event::RewardedVideoAvailabilityChanged, false);
    if (behaviour.rewardedVideo.outcome == Outcome::Failure) {
        Send(Event::RewardedVideoShowFailed, "the video could not be played");
        // Without a new load here, one failed showing would leave no video available afterwards.
        co_return LoadVideo();
    }

    PlaceholderAdvert advert(PlaceholderAdvert::Kind::Video);
    Send(Event::RewardedVideoOpened);
    Send(Event::RewardedVideoStarted);
    ReportImpression("rewarded_video");

    const float length = behaviour.videoSeconds;
    float played = 0;
    // With a length of 3 and frames of 0.5 seconds, progress is shown at 0, 0.5 and so on to 2.5,
    // and the sixth step reaches 3 and ends the loop. Unscaled time keeps the video running while
    // the game's own time is slowed or stopped.
    while (played < length && !advert.IsClosed() && !behaviour.rewardedVideo.ClosesBy(played)) {
        advert.ShowProgress(played, length);
        co_await NextFrame();
        played += Time().unscaledDeltaTime;
    }
    // A video closed at 2 of 3 seconds skips both events and sends only the closing one, so no
    // reward is given.
    if (played >= length) {
        Send(Event::RewardedVideoEnded);
        Send(Event::RewardedVideoRewarded);
    }
    advert.Discard();
    Send(Event::RewardedVideoClosed);
    LoadVideo();
}

void StandInMediation::ShowOfferwall(const Placement&)
{
    SendLater(Event::OfferwallOpened);
    ShowPlaceholderOfferwall(credits, behaviour.offer, [this](int earned) {
        credits += earned;
        Send(Event::OfferwallClosed);
    });
}

void StandInMediation::RequestOfferwallCredits()
{
    // The counter is emptied when the request is made, not when the event arrives: with 6 credits
    // held, two requests in a row send "6" and then "0".
    SendLater(Event::OfferwallCredited, Credits{{"credits", std::to_string(std::exchange(credits, 0))}});
}

void StandInMediation::ReportConsentView(ConsentViewEvent event, const std::string& type)
{
    After(0, [=, this] {
        if (listener)
            listener->OnConsentView(event, type);
    });
}

void StandInMediation::LoadConsentView(const std::string& type)
{
    ReportConsentView(ConsentViewEvent::Loaded, type);
}

void StandInMediation::ShowConsentView(const std::string& type)
{
    // The buttons are pressed after this function has returned, so the inner lambda copies the
    // event and the type, and only the outer one works by reference.
    const auto answer = [&](ConsentViewEvent event) { return [=, this] { ReportConsentView(event, type); }; };
    ReportConsentView(ConsentViewEvent::Shown, type);
    ShowDialog("Placeholder consent view", "The advert network would ask a question of its own here.",
               {{"consentViewAccept", "Accept", answer(ConsentViewEvent::Accepted), CanvasColours::green},
                {"advertClose", "Close", answer(ConsentViewEvent::Dismissed)}});
}

} // namespace qorn
