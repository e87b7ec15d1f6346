// The start menu's column of quick levels. Eight buttons stand for all of them, each taking another level as it
// scrolls out of sight. Opening it clears the menu away, and then runs the column up to the newest level.
#pragma once

#include "ui/Controls.h"

namespace qorn {

class QuickColumn {
public:
    // Where the rest of the menu stands.
    struct MenuPose {
        float logoY = 0;
        float quickButtonY = 0;
        float sideButtonsX = 0; // of the main button; the kids button goes the other way
    };

    void Create(NuiContainer& menu, std::function<void(int level)> onLevel, std::function<void()> onBack);

    void Open(int newestLevel);
    void Close(MenuPose rest);
    bool IsOpen() const { return open; }

    void HideButtons();
    void SetScrollingDisabled(bool disabled) { frontendtouch->SetDisabledRecursive(disabled); }

    // A finger that scrolls the column chooses no level.
    bool IsBeingDragged() const { return madepresseddecision || touchingscroll; }

    MenuPose Animate(float dt);

private:
    struct Row {
        NuiButton* button = nullptr;
        NuiText* levelLabel = nullptr;
        NuiText* titleLabel = nullptr;
        NuiPicture* tick = nullptr;
        int level = 0;
    };

    void CreateScrollArea(NuiContainer& menu);
    void StepOpening();
    void LayOut();
    void ShowRow(Row& row, int level, float y);
    void Scroll(float dt);

    std::array<Row, 8> rows;
    NuiButton* goLevelbackButton = nullptr;
    NuiTouchArea* frontendtouch = nullptr;

    bool open = false;
    int newest = 1;

    float secondsOpen = 0;
    int openingSteps = 0;
    MenuPose pose;
    float logoSpeed = 0;
    float quickButtonSpeed = 0;

    float scroll = 0; // the y of level 1
    float scrollAim = 0;
    float scrollSpeed = 0;

    float firstTouchY = 0;
    float lastTouchY = 0;
    bool touchingscroll = false;
    bool madepresseddecision = false;
};

} // namespace qorn
