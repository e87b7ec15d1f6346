// The developer's control panel: three fingers open it over the whole game, on a menu of the pages that exist.
// While it is open game time stands still, and the panel takes all input before anything else can read it. It never
// switches the game's own input on or off, so that is afterwards as the game last left it.
#pragma once

#include "support/panel/ControlPanelSettings.h"
#include "support/panel/GuiSurface.h"

#include <span>

namespace qorn::Common::Support {

class ControlPanelPage;
class IControlPanelDrawer;

enum class ControlPanelEvent { Show, Hide, ChangePage };

class ControlPanel : public Component, public Single<ControlPanel> {
public:
    struct Drawer {
        ControlPanelPage* page;
        std::string label;
        std::string group = "Default";
    };

    // It starts hidden, and outlasts its scene.
    static ControlPanel& Create(const ControlPanelSettings& settings = {});

    explicit ControlPanel(const ControlPanelSettings& settings);

    // Each is raised after the pages have heard of the event.
    Signal<> onShow;
    Signal<> onHide;
    Signal<> onChangePage;

    const ControlPanelSettings settings;
    Rect drawerRect; // where the open page is drawn, in pixels from the top left

    bool visible() const { return shown; }
    void Show();
    void Hide();
    void BackToTopMenu() { currentDrawer = nullptr; }
    void TriggerEvent(ControlPanelEvent event);

    // Lists and initialises the pages that are not listed yet.
    void Search();
    void Register(ControlPanelPage& page);
    void Unregister(const ControlPanelPage& page);
    std::span<const Drawer> Drawers() const { return drawers; }

    void SetControlPanelDrawerCustomLabel(const IControlPanelDrawer& page, std::string label);
    void SetControlPanelDrawerGroup(const IControlPanelDrawer& page, std::string group);
    bool IsControlPanelDrawerCurrent(const IControlPanelDrawer& page) const;

    // The size is in fractions of the whole screen.
    static bool Button(std::string_view text, float w, float h);

    // What is in view; nothing while the panel is hidden.
    std::span<const GuiItem> Items() const;

protected:
    void Start() override;
    void Update() override;
    void OnScreenResized() override;

private:
    void OnSceneLoaded(bool additive);
    Drawer* Find(const IControlPanelDrawer& page);
    void Open(ControlPanelPage* page);

    void Draw(const InputFrame& input);
    void DrawNavigation();
    void DrawGroups();
    void DrawPageButtons(const std::optional<std::string>& group);

    std::vector<Drawer> drawers; // by label
    ControlPanelPage* currentDrawer = nullptr;
    std::optional<std::string> currentGroupName;
    std::unique_ptr<GuiSurface> surface; // made when it is first needed
    float timeScale = 1;                 // the game's, as it was found
    bool shown = false;
};

} // namespace qorn::Common::Support
