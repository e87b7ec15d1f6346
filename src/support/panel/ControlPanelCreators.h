// Two components for a scene to carry, either of which creates the control panel.
#pragma once

#include "engine/Component.h"
#include "support/panel/ControlPanelSettings.h"

namespace qorn {

// First loads the scene "ControlPanels", which holds the stock pages.
class InitControlPanel : public Component {
public:
    static constexpr const char* sceneName = "ControlPanels";

    explicit InitControlPanel(Common::Support::ControlPanelSettings settings)
        : Component(Stage::Never), controlPanelSettings(settings)
    {
    }

private:
    void Start() override { StartTask(LoadAndCreate()); }
    Task LoadAndCreate();

    const Common::Support::ControlPanelSettings controlPanelSettings;
};

namespace Common::Support {

// Waits a while, and passes on the events of the panel that it creates.
class ControlPanelCreator : public Component {
public:
    ControlPanelCreator() : Component(Stage::Never) {}

    float delay = 1;
    ControlPanelSettings settings;
    Signal<> OnShow;
    Signal<> OnHide;
    Signal<> OnChangePage;

private:
    void Start() override { StartTask(WaitAndCreate()); }
    Task WaitAndCreate();
};

} // namespace Common::Support
} // namespace qorn
