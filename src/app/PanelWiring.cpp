#include "app/PanelWiring.h"

#include "app/App.h"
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
    Spawn<VelmoraApplicationControlPanel>("Application", handheld);
    Spawn<VelmoraSystemInfoControlPanel>("System");
    Spawn<VelmoraWebRequestControlPanel>("Web request");
    Spawn<VelmoraHandheldControlPanel>("Handheld", handheld);
    Spawn<Modules::SuperSaveControlPanel>("Stored objects");
}

} // namespace

void WirePanel(App& app)
{
    if (!app.developer)
        return;
    Handheld& handheld = app.Own<StandInHandheld>();
    Engine::comp().scenes.Register(InitControlPanel::sceneName, [&handheld] { SpawnStockPages(handheld); });
    Spawn<InitControlPanel>("InitControlPanel", ControlPanelSettings{.layer = LayerOrder(DrawLayer::ControlPanel)});
}

} // namespace qorn
