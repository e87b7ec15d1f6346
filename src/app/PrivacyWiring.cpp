#include "app/PrivacyWiring.h"

#include "ads/analytics/AF.h"
#include "ads/analytics/AnalyticsEvents.h"
#include "ads/analytics/FA.h"
#include "ads/networks/IS.h"
#include "ads/privacy/ATT.h"
#include "ads/privacy/PrivacyFlow.h"
#include "app/App.h"
#include "board/Grid.h"
#include "platform/Device.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "services/moregames/MoreGames.h"
#include "shell/Example.h"
#include "shell/FrontEnd.h"
#include "shell/hud/Info.h"
#include "standins/AnalyticsStandIns.h"
#include "ui/CustomInput.h"

namespace qorn {
namespace {

using namespace Common;
using namespace Common::Modules;

constexpr float secondsBeforePrivacyFlow = 2;

constexpr auto Report = AnalyticsEvents::setUpFlurryAnalyticsEvent;

AnalyticsEvents::ScreenFacts ReadScreens()
{
    return {.sectionInView = Grid::comp().CurrentSection(),
            .TTStatus = static_cast<int>(Example::comp().TTStatus),
            .goldengridcost = Info::comp().goldengridcost,
            .AdClickedStatus = static_cast<int>(Popup::comp().AdClickedStatus),
            .PurchaseID = Popup::comp().PurchaseID};
}

void WireAnalytics(App& app)
{
    const Settings analytics = app.settings.Section("analytics");
    Spawn<FA>("FA", app.Own<StandInAnalytics>(),
              FA::Settings{analytics.GetBool("disabled"), analytics.GetString("appId", "stand-in")});
    Spawn<AF>("AF", app.Own<StandInAttribution>(), app.settings.Section("attribution").GetString("key"));

    auto& events = Spawn<AnalyticsEvents>("AnalyticsEvents");
    events.screenFacts = ReadScreens;
    events.Listen(Player().onAnalyticsEvent, [](ProgressEvent event) { Report(static_cast<flurryEvent>(event)); });
    events.Listen(Grid::comp().onCoinsPressed, [] { Report(flurryEvent::FE_COIN_HUD_ICON_CLICKED); });
    events.Listen(Grid::comp().onTokensPressed, [] { Report(flurryEvent::FE_TOKEN_HUD_ICON_CLICKED); });
}

void WireMoreGames(const Settings& settings)
{
    auto& moreGames = Spawn<MoreGames>("MoreGames", MoreGames::Servers{settings.GetString("catalogueUrl"),
                                                                       settings.GetString("testCatalogueUrl"),
                                                                       settings.GetString("trackingUrl")});
    moreGames.Listen(FrontEnd::comp().scenery.onMoreGamesPressed, [] {
        Report(flurryEvent::FE_MORE_GAMES_CLICKED);
        MoreGames::Show();
    });
}

// The adverts start only once the player has had the chance to answer.
void PrivacyKickoffOnDone()
{
    CustomInput::comp().SetEnabled(true);
    IS::comp().Initialise();
}

Task PrivacyInit()
{
    co_await Seconds(secondsBeforePrivacyFlow);
    PrivacyFlow::comp().SetLanguage(Host().device.SystemLanguage());
    CustomInput::comp().SetEnabled(false);
    co_await PrivacyFlow::comp().OnStart(PrivacyKickoffOnDone);
}

void WireConsent(PrivacyFlow& flow)
{
    flow.Listen(Example::comp().onSplashRemoved, [&flow] { flow.StartTask(PrivacyInit()); });

    MenuOutlets& menus = Popup::comp().outlets;
    flow.Listen(menus.onPrivacyPolicyWanted, [&flow] { flow.ShowPrivacyPolicy(); });
    flow.Listen(menus.onTermsWanted, [&flow] { flow.ShowTermsAndConditions(); });
    menus.targetedAdsSetting = [&flow] {
        return flow.TargetedAdsSettingIsExposed ? std::optional(flow.TargetedAdsSettingState()) : std::nullopt;
    };
    menus.changeTargetedAds = [&flow](bool wanted, PrivacyFlow::Action done) {
        flow.StartTask(wanted ? flow.TargetedAdsConsentGiven(std::move(done)) : flow.OnRevoke(std::move(done)));
    };
}

} // namespace

void LoadPrivacyConfig(App& app)
{
    const Settings settings = app.settings.Section("privacy");
    const PrivacyConfig::Servers servers{settings.GetString("documentUrl"), settings.GetString("locationUrl")};
    auto& config = Spawn<PrivacyConfig>("PrivacyConfig", servers);
    config.Object().KeepAcrossScenes();

    // The lookup has a stand-in like any other service, since the offerwall waits until it has answered.
    // A document from a server would not know the made-up country.
    const std::string place = settings.GetString(
        "standInCountry", servers.documentUrl.empty() ? std::string(PrivacyConfig::madeUpCountry) : "");
    if (!place.empty() && servers.locationUrl.empty()) {
        const std::size_t dash = place.find('-');
        config.corrabelLocationObject = {{place.substr(0, dash), dash == place.npos ? "" : place.substr(dash + 1)}};
    }
}

void WirePrivacy(App& app)
{
    WireAnalytics(app);
    WireMoreGames(app.settings.Section("moreGames"));
    Spawn<ATT>("ATT");
    WireConsent(Spawn<PrivacyFlow>("PrivacyFlow", PrivacyConfig::comp(), app.Own<StandInBrowser>()));
}

} // namespace qorn
