/*
 * Lets a developer watch the adapter and work it by hand: banners, interstitials, rewarded videos,
 * the offerwall and the consent view. Each section reads the adapter's state afresh and offers an
 * action only where that state allows it. Outcomes reach the page through callbacks and one
 * signal, which all write the same info line, so a newer message replaces an older one. Draw
 * checks that the adapter, its settings and its initialisation are in place before any section
 * runs, and the sections rely on that.
 */
#include "ads/networks/IS.h"
#include "ads/panel/AdPages.h"
#include "support/panel/ObjectToJson.h"

namespace qorn::Common {

using namespace Support;

void ISControlPanel::Awake()
{
    // The adapter has to exist by the time this page awakes for its credits to be shown here.
    if (IS* adapter = IS::instance())
        Listen(adapter->OnOfferwallCreditsReceivedEvent,
               [this](int credits) { info = fmt::format("Credits={}", credits); });
}

void ISControlPanel::Draw(const Rect&)
{
    // Settings are optional and are dereferenced further down, so the page stays blank without
    // them.
    if (!IS::instance() || !IS::comp().settings)
        return;
    const Vec2 size = CP::LO(0.33f, 0.04f);
    if (!IS::comp().isInitialised)
        return Gui::Label("Not initialised", size);

    Gui::Toggle("Debug Logging", IS::comp().settings->debugLogging, size);
    DrawState(CP::LO(0.49f, 0.04f));
    DrawBanner(size);
    DrawAdverts(size);
    DrawOfferwall(size);
    DrawConsentView(size);
    DrawLastShown();
}

void ISControlPanel::DrawState(Vec2 size) const
{
    const IS& adapter = IS::comp();
    Gui::Label("Segment: " + CP::Quoted(adapter.segmentName), size);
    Gui::Labels({CP::Flag("Is loading banner: ", adapter.isLoadingBanner),
                 CP::Flag("Is showing banner: ", adapter.isShowingBanner)},
                size);
    Gui::Labels({CP::Flag("Is interstitial available: ", adapter.IsInterstitialAvailable()),
                 CP::Flag("Is showing interstitial: ", adapter.isShowingInterstitial)},
                size);
    Gui::Labels({CP::Flag("Is rewarded video available: ", adapter.IsRewardedVideoAvailable()),
                 CP::Flag("Is showing rewarded video: ", adapter.isShowingRewardedVideo)},
                size);
    // The info line is drawn before the buttons, so a message set by a press shows from the next
    // draw on.
    Gui::Label("Info: " + info, CP::LO(0.99f, 0.04f));
}

void ISControlPanel::DrawBanner(Vec2 size)
{
    IS& adapter = IS::comp();
    {
        // The inner block ends this row, so that the load and remove buttons get a row of their
        // own.
        const Gui::Row row;
        Gui::Label(fmt::format("Position: {}", NameOf(bannerPosition)), size);
        // The button for the current position is disabled: with Top chosen, only Bottom can be
        // pressed.
        for (const BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom})
            if (Gui::Button(fmt::format("Set position '{}'", NameOf(position)), size, position != bannerPosition))
                bannerPosition = position;
    }

    const Gui::Row row;
    if (Gui::Button("Load and show banner", size, !adapter.isLoadingBanner && !adapter.isShowingBanner)) {
        // The returned flag tells only whether loading began. Whether the banner was really shown
        // comes through the callback, which writes to the same line. Interstitials and rewarded
        // videos work the same way.
        const bool started = adapter.LoadAndShowBanner(bannerPosition, [this](bool success) {
            info = success ? "Loaded and showed banner" : "Failed to load and show banner";
        });
        info = started ? "Loading and showing banner" : "Failed";
    }
    if (Gui::Button("Remove banner", size, adapter.isShowingBanner))
        info = adapter.RemoveBanner() ? "Removed banner" : "Failed to remove banner";
}

void ISControlPanel::DrawAdverts(Vec2 size)
{
    IS& adapter = IS::comp();
    // An empty field becomes a placement without a value, which stands for the default one and is
    // shown as "(default)". Any other text is passed on as the name.
    const IS::Placement chosen = placement.empty() ? IS::Placement() : placement;
    const std::string name = chosen ? CP::Quoted(*chosen) : "(default)";

    if (HidingButton("Show interstitial\n" + name, size,
                     adapter.IsInterstitialAvailable(chosen) && !adapter.isShowingInterstitial)) {
        const bool started = adapter.ShowInterstitial(chosen, [this] { info = "Showed interstitial"; });
        info = started ? "Showing interstitial" : "Failed";
    }
    if (HidingButton("Show rewarded video\n" + name, size,
                     adapter.IsRewardedVideoAvailable(chosen) && !adapter.isShowingRewardedVideo)) {
        const bool started = adapter.ShowRewardedVideo(chosen, [this](bool success) {
            info = success ? "Showed rewarded video" : "Failed to show rewarded video";
        });
        info = started ? "Showing rewarded video" : "Failed";
    }

    const Gui::Row row;
    // The field is drawn after the buttons above, which have already used `chosen`. A name typed
    // now reaches them in the next draw, while the reward labels beside the field use it at once.
    Gui::TextField("placement", placement, size);
    Gui::Label("Reward name: " + CP::Quoted(adapter.GetPlacementRewardName(placement).value_or("")), size);
    Gui::Label(fmt::format("Reward amount: {}", adapter.GetPlacementRewardAmount(placement)), size);
}

void ISControlPanel::DrawOfferwall(Vec2 size)
{
    IS& adapter = IS::comp();
    const Gui::Row row;
    Gui::Label(CP::Flag("Is offerwall available: ", adapter.IsOfferwallAvailable()), size);
    if (HidingButton("Show offerwall", size, adapter.IsOfferwallAvailable()))
        adapter.ShowOfferwall();
    // The call returns nothing here. The credits come through the event that Awake listens to.
    if (HidingButton("Request offerwall credits", size))
        adapter.RequestOfferwallCredits();
}

void ISControlPanel::DrawConsentView(Vec2 size)
{
    IS& adapter = IS::comp();
    const std::string type = "pre";
    // Both answers are read once, so that the labels and the buttons agree within a draw.
    const bool loading = adapter.IsConsentViewWithTypeLoading(type);
    const bool loaded = adapter.IsConsentViewWithTypeLoaded(type);
    Gui::Labels({fmt::format("Consent view \"{}\" loading: {}", type, CP::Text(loading)),
                 fmt::format("Consent view \"{}\" loaded: {}", type, CP::Text(loaded)),
                 CP::Flag("Is showing consent view: ", adapter.IsShowingConsentView)},
                size);

    const Gui::Row row;
    const Vec2 wide = CP::LO(0.49f, 0.04f);
    // Loading is offered only while the view is neither loading nor loaded, and showing only once
    // it is loaded and not on screen. The callbacks are empty because the labels above read the
    // progress from the adapter.
    if (Gui::Button("LoadConsentViewWithType " + CP::Quoted(type), wide, !loading && !loaded))
        StartTask(adapter.LoadConsentViewWithType(type, [](bool) {}));
    if (HidingButton("ShowConsentViewWithType " + CP::Quoted(type), wide, loaded && !adapter.IsShowingConsentView))
        StartTask(adapter.ShowConsentViewWithType(type, [](std::optional<bool>) {}));
}

void ISControlPanel::DrawLastShown()
{
    const std::string captions[] = {"Last shown banner", "Last shown interstitial", "Last shown  rewarded"};
    // The records are in the order of the captions, since one index serves both: 1 picks the
    // interstitial in each. They fit in one array only because the three fields have the same
    // type.
    constexpr std::array records{&IS::LastShownBanner, &IS::LastShownInterstitial, &IS::LastShownRewarded};
    Gui::SelectionGrid(lastShownSelection, captions, 3, CP::LO(0.33f, 0.04f));
    Gui::Label(CP::ObjectToJson(IS::comp().*records[lastShownSelection]));
}

} // namespace qorn::Common
