// Three ways for a developer to load, show and inspect the cross-promotion by hand. The game uses none of them.
#pragma once

#include "services/moregames/MoreGames.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn {

class CanvasButton;

namespace Common {

class MoreGamesControlPanel : public Support::ControlPanelPage {
public:
    static std::string NotificationCount()
    {
        return MoreGames::IsLoaded() ? std::to_string(MoreGames::GetNotificationCount()) : "N/A";
    }

    void Draw(const Rect& rect) override;
};

// A page that loads it with values of its own.
class MoreGamesDev : public Support::ControlPanelPage {
public:
    bool live = false;
    std::string gameId = "urvo";
    std::string language = "English";
    std::optional<Colour> backgroundColor;

    static bool CanLoad() { return !MoreGames::IsLoading() && !MoreGames::IsLoaded(); }
    static bool CanShow() { return MoreGames::IsLoaded() && !MoreGames::IsVisible(); }

    void InitConfig(MoreGames::Config& config) const;
    void Draw(const Rect& rect) override;
};

} // namespace Common

// Makes a test scene of the one that it is in: a load button for each language, and a show button.
class MoreGamesTest : public Component {
public:
    explicit MoreGamesTest(const Common::MoreGamesDev& moreGamesDev) : moreGamesDev(moreGamesDev) {}

    // By the language's name in lower case. Any other text keeps that of the developer's page.
    void OnLoadButton(std::string_view language) const;
    static void OnShowButton() { Common::MoreGames::Show(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    const Common::MoreGamesDev& moreGamesDev;
    std::vector<CanvasButton*> loadButtons;
    CanvasButton* showButton = nullptr;
};

} // namespace qorn
