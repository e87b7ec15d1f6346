// Teaches the game as it is played. Triggers watch the player and queue lessons, which are shown one at a time in a
// box that slides over the board. Meanwhile the puzzle clock stands still and the game's controls are off.
// Nothing here is saved: every run starts afresh.
//
//   queued -> PRESTART -> START -> WAITING_FOR_INPUT -> DISMISS_POPUP
#pragma once

#include "engine/Timers.h"
#include "popups/BoundedList.h"
#include "shell/lessons/FlyingRewards.h"
#include "shell/lessons/Hands.h"
#include "shell/lessons/Lesson.h"

namespace qorn {

enum class tutorialstatus { PRESTART, START, WAITING_FOR_INPUT, DISMISS_POPUP };

class Tutorials : public Component, public Single<Tutorials> {
public:
    void CreateTutorial(NuiRoot& root);

    // Once a frame, after the popups. A lesson waits out of sight while one of those is up.
    void processTutorial();

    // Moves the box to the lesson's height at once. With hints switched off only scrolling and the way to the map are
    // taught, and an eleventh lesson is dropped.
    void QueueATutorial(tutorialid lesson);

    // Closes the lesson on screen, and queues its sequel.
    void processXButtonPress();

    // Ends the lesson on screen, if there is one, with nothing to follow it.
    void HideLesson();

    bool IsShowing() const { return !tutorialContainer->hidden(); }
    bool IsIdle() const { return !doingTutorial && tutorialQueue.empty(); }

    // A negative time puts the lesson off.
    void SetALessonsTimer(tutorialid lesson, float seconds) { TriggerOf(lesson).timer.Reset(seconds); }

    // Its trigger does nothing for the rest of this run.
    void Retire(tutorialid lesson) { TriggerOf(lesson).retired = true; }

    // Sends a coin (type 0) or a token (type 1) flying to its counter.
    void GenerateACoin(float x, float y, int type) { rewards.Launch({x, y}, static_cast<FlyingRewards::Kind>(type)); }

    // A word to demonstrate on, by its cells in the window.
    static std::optional<Placement> FindAnUnfoundWord();

    bool doingTutorial = false;
    tutorialid tutorialID = tutorialid::NONE; // now showing, or last shown
    tutorialstatus tutorialStatus = tutorialstatus::START;
    FlyingRewards rewards;

protected:
    void Update() override;

private:
    struct Trigger {
        Gathering timer; // seconds
        int timesQueued = 0;
        bool retired = false;
    };

    Trigger& TriggerOf(tutorialid lesson) { return triggers.at(static_cast<std::size_t>(lesson)); }

    // Triggers.cpp
    void LookToSeeIfATutorialShouldBeStarted();
    void RunTimedRules(double dt);
    void TeachMovingOn(double dt);
    void OpenFirstNewSections();
    void TeachUnlocking(double dt);

    void CreateBox();
    void Begin(tutorialid lesson);
    void ShowBox();
    void HideBox();
    void WaitForInput();
    void Demonstrate(Lesson::Shows gesture);
    void Finish();
    void FlashButtons();
    void MarkScrollingFinger();

    std::array<Trigger, Lesson::count> triggers;
    Countdown triggerComes;      // the first moment at which a trigger may queue its lesson
    Countdown stuck;             // a quick level's player seems stuck
    bool openedSections = false; // the first puzzle has had its reward in this run
    bool openedKidsPuzzles = false;

    BoundedList<tutorialid, 10> tutorialQueue;
    float tutorialTimer = 0;       // seconds for which the lesson has waited for input
    bool restartTimerFlag = false; // the puzzle clock runs once it has gone

    NuiContainer* tutorialContainer = nullptr;
    NuiPicture* tutorialbackground = nullptr;
    NuiText* tutorialTitle = nullptr;
    NuiFlowingText* tutorialtext1 = nullptr;
    NuiButton* xButton = nullptr;
    NuiPicture* indexfingerscroll = nullptr;
    Hands hands;
};

} // namespace qorn
