#include "app/AdsWiring.h"

#include "ads/Ads.h"
#include "ads/AppLovinMaxStats.h"
#include "ads/networks/AMAManager.h"
#include "ads/networks/CBManager.h"
#include "ads/networks/IS.h"
#include "ads/networks/TJManager.h"
#include "ads/networks/TapjoyAssistant.h"
#include "ads/networks/VGLManager.h"
#include "ads/privacy/PrivacyFlow.h"
#include "ads/waterfall/AdWaterfall.h"
#include "app/App.h"
#include "board/Grid.h"
#include "services/moregames/MoreGames.h"
#include "shell/Example.h"
#include "standins/StandInMediation.h"
#include "standins/StandInOfferwall.h"

namespace qorn {
namespace {

using namespace Common;
using namespace Common::Modules;

constexpr int defaultOffer = 3;

// The stand-ins need no network. With a real SDK, this is the device's IsNetworkReachable.
bool IsOnline()
{
    return true;
}

AdvertBehaviour ReadBehaviour(const Settings& settings)
{
    return {settings.GetChoice<AdvertBehaviour::Outcome>("outcome", {"ready", "noFill", "failure", "earlyClose"}),
            settings.GetFloat("delaySeconds")};
}

void SpawnMediation(const Settings& settings)
{
    const Settings video = settings.Section("rewardedVideo");
    StandInMediation::Behaviour behaviour{ReadBehaviour(video), ReadBehaviour(settings.Section("interstitial")),
                                          ReadBehaviour(settings.Section("banner"))};
    // The present value serves as the fallback, so settings without "seconds" keep the default.
    behaviour.videoSeconds = video.GetFloat("seconds", behaviour.videoSeconds);

    const IS::Settings adapter{.disabled = settings.GetBool("disabled"),
                               .appKey = settings.GetString("appKey"),
                               .smartBannerMaxAspectRatio = settings.GetFloat("smartBannerMaxAspectRatio"),
                               .segments = settings.GetBool("segments")};
    Spawn<IS>("IS", Spawn<StandInMediation>("StandInMediation", behaviour), adapter, IsOnline,
              settings.GetChoice<IS::ConsentSetting>("consent", {"doNotSet", "setTrue", "setFalse"}));
}

void SpawnOfferwall(const Settings& settings)
{
    auto& sdk =
        Spawn<StandInOfferwall>("StandInOfferwall", ReadBehaviour(settings), settings.GetInt("offer", defaultOffer));
    Spawn<TJManager>("TJManager", sdk,
                     TJManager::Config{.disabled = settings.GetBool("disabled"), .appId = settings.GetString("appId")});

    auto& assistant = Spawn<TapjoyAssistant>("TapjoyAssistant");
    for (std::string& name : settings.GetStrings("placements", {"offerwall", "MainMenuAfterBootup"}))
        assistant.AddPlacement(std::move(name));
}

CBManager::Config ReadChartboost(const Settings& settings)
{
    return {.disabled = settings.GetBool("disabled"),
            .appId = settings.GetString("appId"),
            .appSignature = settings.GetString("appSignature")};
}

void SpawnDormantNetworks(App& app, const Settings& settings)
{
    // The App owns these SDK objects, so they outlive the engine and the adapters that were given
    // them.
    Spawn<CBManager>("CBManager", app.Own<CB::NoPlugin>(), ReadChartboost(settings.Section("chartboost")),
                     ReadChartboost(settings.Section("chartboostAmazonStore")));

    const Settings amazon = settings.Section("amazon");
    Spawn<AMAManager>("AMAManager", app.Own<AMA::Sdk>(),
                      AMAManager::Settings{.disabled = amazon.GetBool("disabled"), .key = amazon.GetString("key")});

    const Settings vungle = settings.Section("vungle");
    Spawn<VGLManager>("VGLManager", app.Own<VGL::Vungle>(),
                      VGLManager::Settings{.disabled = vungle.GetBool("disabled"),
                                           .appId = vungle.GetString("appId"),
                                           .placementId = vungle.GetString("placementId")});
}

// Where no consent is needed, only the offerwall is told so: it waits to hear either way.
void PassOnConsent(std::optional<bool> consent, std::optional<bool> subjectToGDPR)
{
    // A refusal is not empty: it holds false and passes this test, so the adapters below are told
    // of it.
    if (!consent)
        return TJManager::system().SetUserConsent(std::nullopt, std::nullopt);
    IS::comp().SetConsent(*consent);
    TJManager::system().SetUserConsent(consent, subjectToGDPR);
    VGLManager::system().SetConsent(*consent);
    CBManager::system().SetConsent(*consent);
}

} // namespace

void WireAds(App& app)
{
    const Settings settings = app.settings.Section("ads");
    SpawnMediation(settings);
    // The offerwall has a section of its own beside "ads"; the other networks are read from within
    // "ads".
    SpawnOfferwall(app.settings.Section("offerwall"));
    SpawnDormantNetworks(app, settings);
    Spawn<AdWaterfall>("AdWaterfall", IsOnline);
    // Worked out at each call and not stored, so a priority set after this wiring still counts.
    // The answer is false while there is no waterfall.
    IS::comp().interstitialsWanted = [] {
        const AdWaterfall* waterfall = AdWaterfall::instance();
        return waterfall && waterfall->settings.interstitial.ironSource.Priority > 0;
    };
    Spawn<AppLovinMaxStats>("AppLovinMaxStats");

    auto& ads = Spawn<Ads>("Ads");
    ads.isCrossPromotionVisible = MoreGames::IsVisible;
    // PassOnConsent reaches four adapters through comp() and system(), so the spawns above must
    // come before any consent is raised.
    ads.Listen(PrivacyFlow::comp().onConsentUpdated, PassOnConsent);

    // Grid and Example are reached right here, not later, so both must be in the scene before
    // WireAds is called.
    Grid::comp().isInterstitialAvailable = Ads::IsAnInterstitialAdAvailable;
    // The manager is looked up at each call, not captured.
    Example::comp().showPlacement = [](std::string_view name) { return TJManager::system().ShowPlacement(name); };
}

} // namespace qorn
