/*
 * Makes the pages of the developer's control panel in two lots. The service pages are spawned
 * during wiring, and the stock pages when the panel's own scene is built, through a builder
 * registered here. Both depend on the developer setting: without it WirePanel makes nothing.
 */
#include "app/PanelWiring.h"

#include "ads/panel/AdPages.h"
#include "ads/panel/PrivacyPages.h"
#include "app/App.h"
#include "services/panel/HSControlPanel.h"
#include "services/panel/IAPControlPanel.h"
#include "services/panel/MobileNotificationsControlPanel.h"
#include "services/panel/MoreGamesPages.h"
#include "shell/RateThisApp.h"
#include "standins/StandInHandheld.h"
#include "support/panel/ControlPanelCreators.h"
#include "support/panel/pages/DevicePages.h"
#include "support/panel/pages/PersistentDataControlPanel.h"
#include "support/panel/pages/SuperSaveControlPanel.h"
#include "support/panel/pages/VelmoraWebRequestControlPanel.h"
#include "ui/DrawLayer.h"

namespace qorn {
namespace {

using namespace Common;
using namespace Common::Support;

void SpawnStockPages(Handheld& handheld)
{
    Spawn<DeviceControlPanel>("Device", handheld);
    Spawn<PersistentDataControlPanel>("Data folder");
    // at(0) throws if the world holds no AdvertisingIdSource when this scene is built, so one must
    // have been spawned by then.
    Spawn<VelmoraApplicationControlPanel>("Application", handheld,
                                          *Engine::comp().world.FindAll<AdvertisingIdSource>().at(0));
    Spawn<VelmoraSystemInfoControlPanel>("System");
    Spawn<VelmoraWebRequestControlPanel>("Web request");
    Spawn<VelmoraHandheldControlPanel>("Handheld", handheld);
    Spawn<Modules::SuperSaveControlPanel>("Stored objects");
}

void AskToReview()
{
    // The component is looked up when the page calls this, not when the page is made.
    AndroidReview::comp().StartTask(AndroidReview::comp().seeIfWeCanReview());
}

// These are made with their services, so as to hear all that those report.
void SpawnServicePages()
{
    Spawn<AdWaterfallControlPanel>("Waterfall");
    Spawn<ISControlPanel>("Mediation");
    Spawn<TJControlPanel>("Offerwall");
    Spawn<PrivacyFlowControlPanel>("Consent");
    Spawn<ATTControlPanel>("Tracking");
    Spawn<IAPControlPanel>("Purchases");
    Spawn<HSControlPanel>("Support desk");
    Spawn<MobileNotificationsControlPanel>("Notifications", AskToReview);
    Spawn<MoreGamesControlPanel>("Cross-promotion");
    Spawn<MoreGamesDev>("Cross-promotion loader");
}

} // namespace

void WirePanel(App& app)
{
    if (!app.developer)
        return;
    SpawnServicePages();
    // Owned by the App, because the registered builder refers to it and the App frees what it owns
    // only after the engine.
    Handheld& handheld = app.Own<StandInHandheld>();
    // Capturing the reference `handheld` by reference binds to the object itself, so the builder
    // stays valid after this function returns.
    Engine::comp().scenes.Register(InitControlPanel::sceneName, [&handheld] { SpawnStockPages(handheld); });
    Spawn<InitControlPanel>("InitControlPanel", ControlPanelSettings{.layer = LayerOrder(DrawLayer::ControlPanel)});
}

} // namespace qorn
