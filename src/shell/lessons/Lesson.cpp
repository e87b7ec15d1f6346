/*
 * Holds one fixed row for each lesson and finds it by the lesson's number. The rows form chains
 * through their next field: the one on finding words leads to tapping, then to dragging, and ends
 * there. The table is built and checked at compile time, so Of has nothing to set up and hands out
 * references that stay valid.
 */
#include "shell/lessons/Lesson.h"

#include <algorithm>
#include <array>

namespace qorn {
namespace {

using enum tutorialid;
using enum Lesson::Shows;

constexpr float usual = Lesson::usualY;
constexpr float low = Lesson::lowY;

// Fields are filled by position, so a row that sets a late one must also spell out those before
// it, as the last row does with NONE and an empty text.
constexpr std::array<Lesson, Lesson::count> lessons{{
    {NONE, "NONE", ""},
    {FIND_ALL_WORDS_IN_LIST, "FIND_ALL_WORDS_IN_LIST", "tutorialtext0Mess", usual, Nothing, TOUCH_FIRST_THEN_LAST},
    {TOUCH_FIRST_THEN_LAST, "TOUCH_FIRST_THEN_LAST", "tutorialtext1Mess", usual, Taps, TOUCH_FIRST_THEN_DRAG},
    {TOUCH_FIRST_THEN_DRAG, "TOUCH_FIRST_THEN_DRAG", "tutorialtext2Mess", usual, Drag},
    {HINTS_LESSON_FIRST_PUZZLE, "HINTS_LESSON_FIRST_PUZZLE", "tutorialtext2bMess", usual, HintButton},
    {OPENED_NEW_SECTIONS, "OPENED_NEW_SECTIONS", "lessontext9Mess", low, Nothing, PUZZLE_IS_HUGE,
     "lessontext9kidsMess"},
    {PUZZLE_IS_HUGE, "PUZZLE_IS_HUGE", "lessontext10Mess", low, Nothing, PLAY_NEWLY_OPENED, "lessontext10kidsMess"},
    {PLAY_NEWLY_OPENED, "PLAY_NEWLY_OPENED", "lessontext11Mess", low},
    {MYSTERY_TAXI_REVEAL, "MYSTERY_TAXI_REVEAL", "lessontext12Mess", usual, TaxiTaps},
    {MYSTERY_HINT_SECOND_PUZZLE, "MYSTERY_HINT_SECOND_PUZZLE", "lessontext13Mess", usual, RevealButton},
    {TWO_FINGER_SCROLL, "TWO_FINGER_SCROLL", "tutorialtext3Mess", usual, Scroll, PINCH_FOR_MAP},
    {PINCH_FOR_MAP, "PINCH_FOR_MAP", "tutorialtext4Mess", usual, Pinch},
    {MAP_VIEW_NAVIGATION, "MAP_VIEW_NAVIGATION", "tutorialtext6Mess", low},
    {HINTS_AND_GOLDEN_GRID, "HINTS_AND_GOLDEN_GRID", "tutorialtext12Mess", usual, PowerUpButtons},
    {PAUSE_BUTTON, "PAUSE_BUTTON", "tutorialtext13Mess", usual, PauseButton},
    {PROGRESS_BUTTON, "PROGRESS_BUTTON", "tutorialtext14Mess", usual, ProgressButton},
    {BUY_COINS, "BUY_COINS", "tutorialtext15Mess", usual, CoinsButton},
    {TIME_BUTTON, "TIME_BUTTON", "tutorialtext16Mess", usual, TimeButton},
    {ONLY_LOCKED_SECTIONS1, "ONLY_LOCKED_SECTIONS1", "tutorialtext19Mess", low, TokensButton, ONLY_LOCKED_SECTIONS2},
    {ONLY_LOCKED_SECTIONS2,
     "ONLY_LOCKED_SECTIONS2",
     "tutorialtext20Mess",
     low,
     Nothing,
     NONE,
     {},
     "tutorialtext20premiumMess"},
}};

// A row out of order stops the build. So does a forgotten one, since the gap it leaves at the end
// is filled with id NONE, which belongs to row 0.
static_assert(std::ranges::all_of(lessons, [](const Lesson& row) { return &row == &lessons[std::size_t(row.id)]; }),
              "a lesson's row is found by its number");

} // namespace

const Lesson& Lesson::Of(tutorialid id)
{
    // A number outside the table throws std::out_of_range.
    return lessons.at(static_cast<std::size_t>(id));
}

} // namespace qorn
