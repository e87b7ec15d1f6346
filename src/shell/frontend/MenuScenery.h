// What stands behind and around the start menu's buttons: rows of bars, the logo and its glints, and the caption of
// the other games. The start menu shows, colours and animates it.
#pragma once

#include "ui/Controls.h"

namespace qorn {

class MenuScenery {
public:
    static constexpr int barRows = 8;
    static constexpr int barsPerRow = 6; // enough to cross a screen more than twice as wide as it is high
    static constexpr int shadesPerRow = 3;

    std::array<NuiPicture*, barRows * barsPerRow> mainmenubackgroundbars{};
    std::array<int, barRows * barsPerRow> mainmenubackgroundbarscolours{}; // each bar's colour slot

    NuiButton* logo = nullptr;
    NuiPicture* glint = nullptr;
    NuiPicture* glint2 = nullptr;
    NuiButton* googleSignIn = nullptr;
    NuiButton* googleAchievements = nullptr;

    // The cross-promotion caption, and its child.
    NuiText* likethistrythese = nullptr;
    NuiButton* likethisbutton = nullptr;
    Signal<> onMoreGamesPressed;

    void Create(NuiRoot& root);
};

} // namespace qorn
