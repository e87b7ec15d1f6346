#include "app/ServicesWiring.h"

#include "ads/Ads.h"
#include "ads/analytics/AnalyticsEvents.h"
#include "ads/networks/TJManager.h"
#include "app/App.h"
#include "board/Grid.h"
#include "board/Titles.h"
#include "popups/Popup.h"
#include "progress/Notifications.h"
#include "progress/Offers.h"
#include "services/MobileNotifications.h"
#include "services/OfferwallEarnings.h"
#include "services/desk/HS.h"
#include "services/gaming/SocialGaming.h"
#include "services/sharing/FacebookQorn.h"
#include "services/sharing/Twitter.h"
#include "services/store/IAPManager.h"
#include "shell/Example.h"
#include "shell/FrontEnd.h"
#include "shell/glue/GoogleIAPHelper.h"
#include "shell/glue/Main.h"
#include "shell/glue/ServiceGlue.h"
#include "standins/StandInNotifications.h"
#include "standins/StandInSocialNetwork.h"
#include "standins/StandInStore.h"
#include "standins/StandInSupportDesk.h"

namespace qorn {
namespace {

using Common::HS;
using Common::MobileNotifications;

void WireStore(const Settings& settings)
{
    const Settings standIn = settings.Section("standIn");
    const StandInStore::Behaviour behaviour{
        .available = standIn.GetBool("available", true),
        .purchase = standIn.GetChoice<StandInStore::Outcome>("purchase", {"ask", "succeed", "cancel", "fail"}),
        .delaySeconds = standIn.GetFloat("delaySeconds"),
        .missingProducts = standIn.GetStrings("missingProducts"),
    };
    Spawn<IAPManager>("IAPManager", Spawn<StandInStore>("StandInStore", behaviour),
                      IAPManager::Settings{settings.GetBool("disabled"), settings.GetBool("debugLogging", true)});
    Spawn<GoogleIAPHelper>("GoogleIAPHelper");
}

void OpenSupportDesk(const HelpRequest& request)
{
    HS::MetaData meta;
    for (const auto& entry : request.metadata)
        std::visit([&](const auto& value) { meta.emplace_back(entry.first, value); }, entry.second);
    if (!request.tags.empty())
        Common::HSHelper::AddTags(meta, request.tags);

    if (request.article)
        HS::comp().ShowSingleFAQ(*request.article, std::move(meta));
    else
        HS::comp().ShowFAQs(std::move(meta));
}

void WireSupportDesk(const Settings& settings, bool developer)
{
    auto& standIn =
        Spawn<StandInSupportDesk>("StandInSupportDesk", settings.Section("standIn").GetInt("unreadMessages"));
    standIn.Object().KeepAcrossScenes();
    auto& desk = Spawn<HS>("HS", standIn, standIn,
                           HS::Settings{.apiKey = settings.GetString("apiKey", "stand-in"),
                                        .domainName = settings.GetString("domainName", "stand-in"),
                                        .appId = settings.GetString("appId", "stand-in"),
                                        .developmentBuild = developer});

    Popup& popup = Popup::comp();
    popup.Listen(popup.outlets.onHelpWanted, OpenSupportDesk);
    popup.Listen(desk.OnReceivedInAppNotificationCountEvent, [&popup](int) { ++popup.UnreadhelpMessages; });
    Ads::comp().isSupportDeskOpen = [&desk] { return desk.IsSessionActive; };
}

class Reminders : public NotificationModule {
public:
    explicit Reminders(MobileNotifications& device) : device(device) {}

    void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) override
    {
        device.RegisterChannel(id, name, description);
    }

    std::optional<bool> IsAuthorized() override { return device.IsAuthorized(); }

    Task Authorize(std::function<void(bool)> answer) override
    {
        return device.Authorize(true, true, true, false, std::move(answer));
    }

    void ScheduleNotification(const NotificationInfo& info) override
    {
        device.ScheduleNotification({.title = info.title,
                                     .body = info.body,
                                     .delay = info.delay,
                                     .ios = {info.badge},
                                     .android = {info.channelId}});
    }

    void ClearAllScheduledNotifications() override { device.ClearAllScheduledNotifications(); }

private:
    MobileNotifications& device;
};

void WireNotifications(const Settings& settings)
{
    const bool available = settings.Section("standIn").GetBool("available", true);
    auto& device = Spawn<MobileNotifications>("MobileNotifications",
                                              Spawn<StandInNotifications>("StandInNotifications", available));
    Notifications::comp().module = std::make_unique<Reminders>(device);
}

void WireGameServices(const Settings& settings)
{
    const SocialGamingManager::Settings either{.disabled = settings.GetBool("disabled")};
    Spawn<SocialGamingManager>("SocialGamingManager", either, either);

    SocialGamingSystem& system = SocialGamingManager::system();
    MenuOutlets& menus = Popup::comp().outlets;
    menus.areGameServicesAvailable = [&system] { return system.IsAvailable(); };
    system.Listen(menus.onAchievementsViewWanted, [&system] { system.ShowAchievements(); });
    system.Listen(menus.onAchievementWon, [&system](std::string_view id, int perCent) {
        system.ReportAchievement(id, static_cast<float>(perCent));
    });
}

void WireSharing(const Settings& settings)
{
    const auto outcome =
        settings.Section("standIn").GetChoice<StandInSocialNetwork::Outcome>("share", {"succeed", "cancel", "fail"});
    auto& sharing = Spawn<FacebookQorn>("FacebookQorn", Spawn<StandInSocialNetwork>("StandInSocialNetwork", outcome),
                                        settings.GetString("imageServiceUrl"));
    sharing.Listen(AnalyticsEvents::comp().onSocialEvent, std::bind_front(&FacebookQorn::LogEvent, &sharing));
    Spawn<Twitter>("Twitter", Twitter::Config{settings.GetString("consumerKey"), settings.GetString("consumerSecret")});
}

void WireGlue()
{
    Spawn<OfferwallEarnings>("OfferwallEarnings", TJManager::system());

    auto& main = Spawn<Main>("Main");
    main.Listen(Example::comp().onStarted, [&main] { main.StartServices(); });
    Offers::comp().unlockableCheckInventory = Main::unlockableCheckInventory;
    AnalyticsEvents::comp().rewardScreenTokens = [&main] { return main.rewardscreenrewardedadTokensToGive; };

    auto& glue = Spawn<ServiceGlue>("ServiceGlue");
    glue.Listen(Example::comp().onStarted, [&glue] { glue.StartServices(); });
    glue.Listen(FrontEnd::comp().onKidsPuzzlesEntered, [&glue] { glue.RemoveBannerAd(); });
    glue.Listen(Grid::comp().onMapReached, [&glue] { glue.GameCenterReportManager(); });
    glue.Listen(Titles::comp().onSharePictureWanted, std::bind_front(&ServiceGlue::FetchSharePicture, &glue));

    MenuOutlets& menus = Popup::comp().outlets;
    menus.isMoreGamesReady = [&glue] { return glue.CBMoreAppsStatus == CBStatus::CB_CACHE_READY; };
    glue.Listen(menus.onMoreGamesRetryWanted, [&glue] {
        if (glue.CBMoreAppsStatus == CBStatus::CB_CACHE_FAIL)
            glue.CBMoreAppsStatus = CBStatus::CB_CACHE_NOTREADY;
    });
}

} // namespace

void WireServices(App& app)
{
    WireStore(app.settings.Section("store"));
    WireSupportDesk(app.settings.Section("supportDesk"), app.developer);
    WireNotifications(app.settings.Section("notifications"));
    WireGameServices(app.settings.Section("gameServices"));
    WireSharing(app.settings.Section("sharing"));
    WireGlue();
}

} // namespace qorn
