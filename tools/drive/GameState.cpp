// The keys that tell where the player is and what they have.
#include "drive/State.h"

#include "board/Grid.h"
#include "board/Words.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/Example.h"
#include "shell/lessons/Tutorials.h"

namespace qorn {
namespace {

StateValue Status()
{
    // Indexed by the number of the GameStatus value, so the names must keep the order of that
    // enum. at() throws for a value beyond the last name instead of reading past the array.
    constexpr std::array names{"START_MENU", "PLAYING_GAME", "MAP_SELECTION"};
    return names.at(static_cast<std::size_t>(Example::comp().gameStatus));
}

StateValue Mode()
{
    // In the order of the values that Current() returns, as with the names in Status.
    constexpr std::array names{"main", "kids", "quick"};
    return names.at(static_cast<std::size_t>(PlayMode::comp().Current()));
}

StateValue PopupName()
{
    const Popup& popup = Popup::comp();
    // Null stands for no popup, so a script can tell that from any name.
    return popup.doingPopup ? StateValue(PopupKind::Of(popup.popupID).name) : StateValue();
}

StateValue LessonName()
{
    const Tutorials& lessons = Tutorials::comp();
    return lessons.doingTutorial ? StateValue(Lesson::Of(lessons.tutorialID).name) : StateValue();
}

StateValue WordsInView(const Driver& driver)
{
    // Three answers are kept apart: null without the main scene, an empty list when no puzzle is
    // in view, and otherwise the words.
    if (!Example::instance())
        return {};
    const auto pixel = [&](GridCell cell) {
        // Flipped to count from the top left as scripts do, so \"from\" and \"to\" can go straight
        // into the drag command, which flips them back. In a window 900 high, a cell at height 700
        // is given as 200.
        const Vec2 point = driver.FlipY(Grid::comp().PixelOfCell(cell));
        return StateValue::array({std::lround(point.x), std::lround(point.y)});
    };

    StateValue words = StateValue::array();
    if (Example::comp().gameStatus != GameStatus::PLAYING_GAME || Grid::comp().IsHeadingForMap())
        return words;
    // Locked words are left out; those already found stay in, marked as found.
    for (const ListedWord& entry : Words::comp().wordList)
        if (!entry.locked)
            words.push_back({{"word", entry.word->text},
                             {"found", entry.IsFound()},
                             {"from", pixel(entry.place.start)},
                             {"to", pixel(entry.place.end)}});
    return words;
}

// Wraps a reader that takes no arguments into the form the table needs, and calls it only once
// Example exists. The readers can therefore use comp() without checking for the scene themselves.
template <auto Read>
StateValue InMainScene(const Driver&)
{
    return Example::instance() ? StateValue(Read()) : StateValue();
}

// Words and sections are those of the mode in play; on the start menu, of the main puzzle.
constexpr StateKey keys[] = {
    {"status", InMainScene<Status>},
    {"mode", InMainScene<Mode>},
    {"popup", InMainScene<PopupName>},
    {"lesson", InMainScene<LessonName>},
    {"coins", InMainScene<[] { return Player().Coins; }>},
    {"tokens", InMainScene<[] { return Player().Tokens; }>},
    {"wordsFound", InMainScene<[] { return Player().GetNumberOfWordsFound(); }>},
    {"namesFound", InMainScene<[] { return Player().NumberOfNamesFound; }>},
    {"sectionsComplete", InMainScene<[] { return Player().GetNumberOfSectionsCompleted(); }>},
    {"trophies", InMainScene<[] { return Player().GetNumberOfTrophiesOwned(); }>},
    {"quests", InMainScene<[] { return Player().GetNumberOfQuestsBeaten(); }>},
    {"achievements", InMainScene<[] { return Player().getNumberOfAchievements(); }>},
    {"purchases", InMainScene<[] { return Player().lifetimeIAPvalue != 0 || Player().CoinDoubler; }>},
    {"quickLevel", InMainScene<[] { return Player().GoProgress; }>},
    {"words", WordsInView},
};

} // namespace

std::span<const StateKey> GameState()
{
    return keys;
}

} // namespace qorn
