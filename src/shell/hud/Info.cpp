// Not built yet: this only gives the other screens something to call, and moves the board's part of the bar.
#include "shell/hud/Info.h"

#include "board/Grid.h"
#include "shell/Renderers.h"

namespace qorn {

void Info::CreateInfo(NuiRoot&)
{
    topTouchButtonsContainer = &NuiContainer::Create("topTouchButtonsContainer");
    for (NuiButton** button : {&goldengridButton, &hintButton, &pauseButton, &salepauseButton})
        *button = &NuiButton::Create("", Renderers::comp().mainBlendRenderer, {0, 2000}, "tick.png", 1);
}

void Info::MoveHeadingsBar(float aimy)
{
    const HudButtons& hud = Grid::comp();
    hud.HudBar->SetLocalPositionY(aimy + 465 + hud.HUDBoxOffset);
    for (NuiButton* button : {hud.VCbackground, hud.Tokensbackground, hud.progressbackground, hud.timebackground})
        button->SetLocalPositionY(aimy + 480 + hud.HUDBoxOffset);
}

void Info::UpDateVCText() {}
void Info::UpDateTokenText() {}
void Info::UpDateProgressText() {}
void Info::UpDateTimeText() {}
void Info::UpDateTTTimeText() {}
void Info::AnimateVCText() {}
void Info::InitiateGoldenGrid() {}
void Info::InitiateHint() {}
void Info::DealWithGoldenGrid() {}
void Info::DealWithHint() {}
void Info::DealWithGoHint() {}
void Info::SeeIfShowCoinDoublerAdvert() {}

} // namespace qorn
