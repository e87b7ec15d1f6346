/*
 * Both tasks are coroutines that suspend between frames and finish by creating the panel. The
 * second gives up if a panel exists by then; otherwise it relays that panel's three signals
 * through its own.
 */
#include "support/panel/ControlPanelCreators.h"

#include "engine/Engine.h"
#include "support/panel/ControlPanel.h"

namespace qorn {

Task InitControlPanel::LoadAndCreate()
{
    co_await NextFrame();
    const std::shared_ptr<const SceneLoading> load = Engine::comp().scenes.Load(sceneName, LoadSceneMode::Additive);
    while (!load->isDone)
        co_await NextFrame();
    Common::Support::ControlPanel::Create(controlPanelSettings);
}

Task Common::Support::ControlPanelCreator::WaitAndCreate()
{
    co_await Seconds(delay);
    // Checked only after the delay, because a panel may have appeared meanwhile.
    if (ControlPanel::instance()) {
        LogWarning("[ControlPanelCreator] A ControlPanel instance already exists");
        co_return;
    }
    ControlPanel& panel = ControlPanel::Create(settings);
    Listen(panel.onShow, [this] { OnShow(); });
    Listen(panel.onHide, [this] { OnHide(); });
    Listen(panel.onChangePage, [this] { OnChangePage(); });
}

} // namespace qorn
