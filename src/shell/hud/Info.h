// The heads-up display: the counters across the top of the screen, the pause button and the two power-ups.
#pragma once

#include "ui/Controls.h"

namespace qorn {

class Info : public Component, public Single<Info> {
public:
    void CreateInfo(NuiRoot& root);
    void MoveHeadingsBar(float aimy);

    void UpDateVCText();
    void UpDateTokenText();
    void UpDateProgressText();
    void UpDateTimeText();
    void UpDateTTTimeText();
    void AnimateVCText();

    void InitiateGoldenGrid();
    void InitiateHint();
    void DealWithGoldenGrid();
    void DealWithHint();
    void DealWithGoHint();
    bool IsGoldenGridRunning() const { return goldenGridState != 0; }
    void SeeIfShowCoinDoublerAdvert();

    NuiContainer* topTouchButtonsContainer = nullptr;
    NuiButton* goldengridButton = nullptr;
    NuiButton* hintButton = nullptr;
    NuiButton* pauseButton = nullptr;
    NuiButton* salepauseButton = nullptr;

    float goldenGridState = 0;
    int goldengridcost = 0; // in hints
};

} // namespace qorn
