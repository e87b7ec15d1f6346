// The heads-up display: the counters across the top of the screen, the pause button, and the power-ups that find
// words for the player. The bar and the buttons under the counters are the board's.
//
// Info.cpp builds it and gives it its look, Counters.cpp writes its texts, and PowerUps.cpp runs the power-ups.
#pragma once

#include "engine/Timers.h"
#include "ui/Controls.h"

namespace qorn {

class Info : public Component, public Single<Info> {
public:
    void CreateInfo(NuiRoot& root);

    // Raises the HUD by so much from its usual place, at the top of the screen, and keeps it there as the screen
    // changes shape.
    void MoveHeadingsBar(float aimy);

    // The first two may be called before the HUD is built.
    void UpDateVCText();    // coins and tokens
    void UpDateTokenText(); // also restarts a countdown that has run out
    void UpDateProgressText();
    void UpDateTimeText();
    void UpDateTTTimeText();
    void AnimateVCText(); // counts up by a coin a frame

    // One power-up runs at a time, and stands still under a popup. The caller sees that the player can afford it.
    // A hint is paid for at the moment it is given, so one that finds nothing to give is free.
    void InitiateHint(std::function<void()> onPaid = {});
    void InitiateGoldenGrid(); // finds every word in view; the caller takes the payment
    bool IsGoldenGridRunning() const { return goldenEntries != notRunning; }
    bool IsPowerUpRunning() const { return IsGoldenGridRunning() || hintSteps != notRunning; }

    // A frame of each.
    void DealWithGoldenGrid();
    void DealWithHint();   // gives a word
    void DealWithGoHint(); // gives a letter

    void SeeIfShowCoinDoublerAdvert();

    NuiText* vcText = nullptr;
    NuiText* tokensText = nullptr;
    NuiText* progressText = nullptr;
    NuiText* timeText = nullptr;

    NuiContainer* topTouchButtonsContainer = nullptr; // holds the next two
    NuiButton* goldengridButton = nullptr;            // despite its name, it offers to reveal the mystery words
    NuiButton* hintButton = nullptr;
    NuiButton* pauseButton = nullptr;
    NuiButton* salepauseButton = nullptr; // stands in for it on the map while something is on offer

    int goldengridcost = 0; // in hints

    // Each draws the eye to a button.
    bool flashGoldenGrid = false;
    bool flashHints = false;
    bool flashPause = false;
    bool flashMapViewButton = false;

protected:
    void Update() override;

private:
    void CreatePowerUpButtons(NuiRoot& root);
    void CreatePauseButtons(NuiRoot& root);
    void Animate(double time);
    void LayOutForMode();

    void WriteTokens();

    void PressReveal();
    void PressHint();
    void RunHint(void (*give)(int index));

    NuiText* hintButtontext = nullptr; // in quick mode

    // The power-ups go in steps, which stand still under a popup. A hint gives its word at the end of its first step
    // and is over at the end of its second; the golden grid deals with an entry of the word list in each step.
    static constexpr int notRunning = -1;
    static constexpr float hintStepSeconds = 0.25f;
    static constexpr float goldenStepSeconds = 1.0f / 3;
    Tick hintStep{Timeline::Game, hintStepSeconds};
    Tick goldenStep{Timeline::Game, goldenStepSeconds};
    int hintSteps = notRunning;
    int goldenEntries = notRunning; // dealt with

    float headingsRaised = 0;
    Countdown lowBalancePulse; // the next change of a low balance's colour
    bool newHintWord = false;  // it has yet to be given
    std::function<void()> onHintPaid;
};

} // namespace qorn
