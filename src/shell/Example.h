// The central controller of the main scene. When it starts it loads the tables and the player's record and has every
// screen built, once; from then on it runs the main loop, the play clocks and the time trial. Its fields are the
// state that the screens share. It must be the scene's youngest component, so that it starts after the others.
//
// A screen that changes shape is met by fitting the cameras to it and moving what stands at its edges. Every control,
// and all that the player is doing, stays as it was.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "engine/Timers.h"
#include "progress/Quests.h"

#include <array>
#include <vector>

namespace qorn {

class NuiRoot;

// A board that has zoomed out from a puzzle to the map is still PLAYING_GAME.
enum class GameStatus { START_MENU, PLAYING_GAME, MAP_SELECTION };

// A race to find all the words of one section again within its target time.
enum class TimeTrial { None, Requested, Running, Won, Lost };

class Example : public Component, public Single<Example> {
public:
    // The record is loaded and the screens are built: the outside services may begin.
    Signal<> onStarted;
    // Then the splash has gone, and last of all the privacy flow is begun.
    Signal<> onSplashRemoved;

    // Shows the offerwall's placement of that name, and tells whether it was available.
    std::function<bool(std::string_view name)> showPlacement = [](std::string_view) { return false; };

    NuiRoot* root = nullptr;

    GameStatus gameStatus = GameStatus::START_MENU;
    GameStatus newGameStatus = GameStatus::START_MENU;         // see FrontEnd::FadeTo
    std::vector<GameStatus> menuArray{GameStatus::START_MENU}; // the first statuses of this run

    bool updateTimeFlag = false;       // the puzzle clock runs
    bool allowRegenUpdateFlag = false; // tokens regenerate; sales and daily rewards are looked for
    bool moreInformationFlag = false;  // the help button opens one article, not the whole desk
    float advertTime = 0;              // seconds until the next advert may show
    bool mapFromMenuFlag = true;       // kept for the record; nothing reads it

    // The names of the spaces that the adverts are shown in.
    static constexpr std::string_view bottomBannerAdSpace = "QORN Android Banner Bottom";
    static constexpr std::string_view fullscreenAdSpace = "QORN Android Rewards";

    TimeTrial TTStatus = TimeTrial::None;
    int TTTime = 0;                        // seconds left
    bool flashTTTime = false;              // so few that the clock flashes
    std::array<bool, 20> tempWordStatus{}; // the section's words that have been found in this trial

    // Running, won or lost: the board shows the trial's words in place of the record's.
    bool InTimeTrial() const { return TTStatus >= TimeTrial::Running; }

    // Brings back the usual clock and word list.
    void EndTimeTrial();

    // Adds a second to the total, and to each unfinished section in view.
    static void CountSecondOfPlay();

    void SetupAllExternalData();

    // The configuration of the player's A/B group.
    void ReloadConfig();

protected:
    void Start() override;
    void Update() override;

private:
    void BuildScreens();

    void WatchTheCalendar();
    void TickTokens(double dt);
    void UpdateStartMenu();
    void UpdateMap();
    void UpdatePlay();
    void RunPuzzleClock(double dt);
    void StartRequestedTimeTrial();
    void RunTimeTrial(double dt);

    bool ready = false; // start-up ran to its end

    Tick timeDelta{Timeline::Game, 1}; // the puzzle clock's second, which a time trial counts down too
    Tick timeDelta5{Timeline::Game, Quests::secondsPerTick};
    Tick tokentimeDelta{Timeline::Real, 1}; // counts on while the game is in the background

    // The moments of the calendar that the game must not sleep through, wherever the player is.
    struct CalendarMoments {
        Countdown dayTurns{Timeline::Wall};
        Countdown offerEnds{Timeline::Wall};
        Countdown salePromotedAgain; // game time
    } calendar;

    bool DoneTapjoyPlacementOnBootup = false;
    Countdown DelayOnTapjoyPlacementOnBootup;
};

} // namespace qorn
