// The lessons that teach the game as it is played, and the rewards that fly to their counters.
#pragma once

#include "ui/Controls.h"

namespace qorn {

enum class tutorialid {
    NONE,
    FIND_ALL_WORDS_IN_LIST,
    TOUCH_FIRST_THEN_LAST,
    TOUCH_FIRST_THEN_DRAG,
    HINTS_LESSON_FIRST_PUZZLE,
    OPENED_NEW_SECTIONS,
    PUZZLE_IS_HUGE,
    PLAY_NEWLY_OPENED,
    MYSTERY_TAXI_REVEAL,
    MYSTERY_HINT_SECOND_PUZZLE,
    TWO_FINGER_SCROLL,
    PINCH_FOR_MAP,
    MAP_VIEW_NAVIGATION,
    HINTS_AND_GOLDEN_GRID,
    PAUSE_BUTTON,
    PROGRESS_BUTTON,
    BUY_COINS,
    TIME_BUTTON,
    ONLY_LOCKED_SECTIONS1,
    ONLY_LOCKED_SECTIONS2
};

class Tutorials : public Component, public Single<Tutorials> {
public:
    void CreateTutorial(NuiRoot& root);
    void processTutorial();
    void processXButtonPress();

    // Ends the lesson on screen, if there is one, with nothing to follow it.
    void HideLesson();

    // A negative time puts the lesson off.
    void SetALessonsTimer(tutorialid lesson, float seconds);

    // Type 0 is a coin, and 1 a token.
    void GenerateACoin(float x, float y, int type);

    bool doingTutorial = false;
    tutorialid tutorialID = tutorialid::NONE;
    NuiContainer* tutorialContainer = nullptr;
    std::array<int, 20> lessonStatus{};
};

} // namespace qorn
