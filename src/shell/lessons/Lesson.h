// The lessons, and what each of them says, shows and leads to. Triggers.cpp says when they come.
#pragma once

#include "puzzle/PuzzleSets.h"

#include <cstddef>
#include <string_view>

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

struct Lesson {
    // A gesture made by a drawn hand, or the buttons that call for attention.
    enum class Shows {
        Nothing,
        Taps,
        TaxiTaps,
        Drag,
        Scroll,
        Pinch,
        HintButton,
        RevealButton,
        PowerUpButtons,
        PauseButton,
        ProgressButton,
        CoinsButton,
        TimeButton,
        TokensButton,
    };

    static constexpr std::size_t count = static_cast<std::size_t>(tutorialid::ONLY_LOCKED_SECTIONS2) + 1;

    // Where a new player is led after the first section, to meet mystery words.
    static constexpr int secondSection = MainSet::firstSection - 1;

    // Heights for the box. The lower leaves the middle of the map in view.
    static constexpr float usualY = -110;
    static constexpr float lowY = -230;

    static const Lesson& Of(tutorialid id);

    tutorialid id;
    std::string_view name;
    std::string_view text; // a message key
    float y = usualY;
    Shows shows = Shows::Nothing;
    tutorialid next = tutorialid::NONE; // queued when this one is closed
    std::string_view kidsText = {};     // where that differs
    std::string_view noTopUpsText = {}; // where that differs in an edition whose spent tokens do not come back
};

} // namespace qorn
