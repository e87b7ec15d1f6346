// The `monkey` command: a player with no plan and no patience, on a device whose clock, focus and outside services
// cannot be relied on. A seed gives the same run every time.
#include "board/Grid.h"
#include "drive/Controls.h"
#include "drive/Play.h"
#include "drive/Proofreader.h"
#include "drive/Script.h"
#include "drive/Travel.h"
#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "shell/Example.h"
#include "standins/RatingStandIns.h"
#include "standins/StandInMediation.h"
#include "standins/StandInOfferwall.h"
#include "standins/StandInSocialNetwork.h"
#include "standins/StandInStore.h"
#include "ui/Inspection.h"

#include <numeric>

namespace qorn {
namespace {

// So often it is made to show that it has not got stuck, which also gives each mode its turn.
constexpr int stepsBetweenReturns = 400;

class Monkey {
public:
    Monkey(Driver& driver, int seed) : driver(driver), random(seed) {}

    void Step()
    {
        if (driver.HasQuit())
            driver.Restart();
        (this->*Choose())();
        driver.Step(random.Range(0, OneIn(12) ? 90 : 4));
        if (driver.HasQuit())
            driver.Restart();
        if (Example::instance())
            CheckRecord();
    }

private:
    void CheckRecord()
    {
        const PlayerProgress& player = Player();
        if (player.Coins < 0 || player.Tokens < 0)
            throw DriveError("there are {} coins and {} tokens", player.Coins, player.Tokens);
        const int now = player.NumberOfWordsFound + player.NumberOfNamesFound + player.NumberOfKidsWordsFound +
                        player.GoProgress + player.GetNumberOfTrophiesOwned() + player.GetNumberOfQuestsBeaten();
        if (now < std::exchange(achieved, now))
            throw DriveError("progress has been lost");
    }

    using Antic = void (Monkey::*)();

    Antic Choose()
    {
        constexpr std::pair<int, Antic> chances[] = {
            {280, &Monkey::Press}, {120, &Monkey::Tap},         {60, &Monkey::Drag},     {20, &Monkey::HoldAndFling},
            {380, &Monkey::Find},  {70, &Monkey::UseBothHands}, {25, &Monkey::Pinch},    {15, &Monkey::Wheel},
            {30, &Monkey::Back},   {10, &Monkey::SetClock},     {10, &Monkey::LookAway}, {10, &Monkey::UpsetServices},
            {1, &Monkey::Quit},
        };
        int ticket = random.Range(0, std::accumulate(std::begin(chances), std::end(chances), 0,
                                                     [](int sum, const auto& row) { return sum + row.first; }));
        return std::ranges::find_if(chances, [&](const auto& row) { return (ticket -= row.first) < 0; })->second;
    }

    bool OneIn(int times) { return random.Range(0, times) == 0; }

    Vec2 Anywhere()
    {
        const Vec2 size = driver.window.size.AsVec2();
        return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
    }

    Vec2 AnyControl()
    {
        const std::vector<PressableControl> controls = PressableControls();
        return controls.empty() ? Anywhere() : controls[random.Range(0, static_cast<int>(controls.size()))].pixel;
    }

    void Press() { driver.Tap(AnyControl()); }
    void Tap() { driver.Tap(Anywhere()); }
    void Pinch() { driver.Pinch(); }
    void Wheel() { driver.Wheel(Anywhere(), static_cast<float>(random.Range(-3, 4))); }

    void Drag()
    {
        const Vec2 from = OneIn(2) ? AnyControl() : Anywhere();
        driver.Drag(from, Anywhere());
    }

    void HoldAndFling()
    {
        driver.fingers.Press(TouchTracker::mouse, Anywhere());
        driver.Wait(random.Range(0.3f, 0.9f));
        for (int moves = random.Range(0, 4); moves > 0; --moves) {
            driver.fingers.Move(TouchTracker::mouse, Anywhere());
            driver.Step();
        }
        driver.fingers.Release(TouchTracker::mouse);
        driver.Step(2);
    }

    // Now and then a whole spree, so that sections get finished.
    void Find()
    {
        if (!NextToFind() || IsAnythingInTheWay())
            return HeadForWords();
        for (int words = OneIn(6) ? MainSet::maxSectionWords : 1; words > 0 && NextToFind(); --words)
            if (!DragAcross(driver, NextToFind()))
                return;
    }

    // Chance alone would keep it in the menus.
    void HeadForWords()
    {
        constexpr std::array waysOn{"popupxbutton", "tutorialxbutton", "titleboxtickButton"};
        const std::vector<PressableControl> controls = PressableControls();
        const auto way = std::ranges::find_first_of(controls, waysOn, {}, &PressableControl::id);
        if (way != controls.end())
            driver.Tap(way->pixel);
        else if (!Example::instance() || IsOnStartMenu())
            Press();
        else if (IsAnythingInTheWay())
            driver.Wait(0.5);
        else if (IsPuzzleInView())
            Pinch();
        else
            Tap();
    }

    // Two controls at once, or one and the back key, let go within a frame or two of each other.
    void UseBothHands()
    {
        constexpr TouchTracker::Pointer thumbs[] = {1, 2};
        for (const auto thumb : thumbs) {
            driver.fingers.Press(thumb, AnyControl());
            driver.Step(random.Range(0, 3));
        }
        driver.window.next.backPressed = OneIn(4) && !IsOnStartMenu();
        for (const auto thumb : thumbs) {
            driver.fingers.Release(thumb);
            driver.Step(random.Range(0, 3));
        }
        driver.Step(2);
    }

    // On the start menu it quits, and starting again is slow.
    void Back()
    {
        if (!IsOnStartMenu() || OneIn(10))
            driver.Back();
    }

    void SetClock()
    {
        constexpr std::array reaches{60, 3600, 24 * 3600, 40 * 24 * 3600, 800 * 24 * 3600};
        const int reach = reaches[random.Range(0, static_cast<int>(reaches.size()))];
        driver.clock.SetNow(driver.clock.Now() + std::chrono::seconds(random.Range(-reach, reach)));
    }

    // With a finger down, and sometimes for long. Only a game in the background goes long without a frame: one in
    // front draws on while it is out of focus.
    void LookAway()
    {
        InputFrame& input = driver.window.next;
        driver.fingers.Press(TouchTracker::mouse, AnyControl());
        driver.Step();
        driver.fingers.CancelAll();
        input.focused = false;
        input.paused = OneIn(2);
        driver.Step(random.Range(1, 10));
        if (const int away = OneIn(2) ? random.Range(0, 7200) : 0; input.paused)
            driver.clock.Advance(away);
        input.focused = true;
        input.paused = false;
        driver.Step(2);
    }

    // The stand-ins are the world outside, and no part of the game's state.
    void UpsetServices()
    {
        if (!Example::instance())
            return;
        StandInMediation::Behaviour& adverts = StandInMediation::comp().behaviour;
        for (AdvertBehaviour* service :
             {&adverts.rewardedVideo, &adverts.interstitial, &adverts.banner, &StandInOfferwall::comp().behaviour})
            *service = {AnyOutcome(AdvertBehaviour::Outcome::EarlyClose), AnyDelay()};
        const World& world = Engine::comp().world;
        for (StandInStore* store : world.FindAll<StandInStore>())
            store->behaviour = {.purchase = AnyOutcome(StandInStore::Outcome::Fail), .delaySeconds = AnyDelay()};
        for (StandInSocialNetwork* network : world.FindAll<StandInSocialNetwork>())
            network->share = AnyOutcome(StandInSocialNetwork::Outcome::Fail);
        StandInReviewService::comp().available = OneIn(2);
        StandInDialogs::comp().agreesToRate = OneIn(4);
    }

    // The first, which is success, at least half the time.
    template <typename Outcome>
    Outcome AnyOutcome(Outcome last)
    {
        return static_cast<Outcome>(OneIn(2) ? 0 : random.Range(0, static_cast<int>(last) + 1));
    }

    float AnyDelay() { return OneIn(2) ? 0 : random.Range(0.0f, 8.0f); }

    void Quit()
    {
        driver.window.next.quitRequested = true;
        driver.Step();
    }

    Driver& driver;
    Random random;
    int achieved = 0; // the sum of all that can only grow
};

// The board still takes a word, and the way to the start menu is open and leaves nothing of the board behind.
void ProveUnstuck(Driver& driver)
{
    Dismiss(driver);
    if (const PuzzleWord* word = NextToFind())
        Pursue(
            driver, "find a word", [&] { return NextToFind() != word; }, [&] { DragAcross(driver, word); });

    GoToStartMenu(driver);
    for (const char* id : {"gridtouch", "wordbox", "titleboxtickButton", "tutorialxbutton", "pauseButton"})
        if (FindControl(id))
            throw DriveError("{} can be pressed on the start menu", id);
    for (const VisibleText& visible : VisibleTexts())
        if (visible.id == "label")
            throw DriveError("\"{}\" shows on the start menu", visible.text);
}

void RunMonkey(Driver& driver, Arguments& arguments)
{
    const int steps = arguments.Integer();
    const Proofreader proofreader(driver, Proofreader::Labels::MayBeShaking);
    Monkey monkey(driver, arguments.Integer());
    for (int step = 1; step <= steps; ++step) {
        try {
            monkey.Step();
            if (step % stepsBetweenReturns == 0 || step == steps)
                ProveUnstuck(driver);
        } catch (const DriveError& error) {
            throw DriveError("at step {}: {}", step, error.what());
        }
    }
}

constexpr Command commands[] = {{"monkey", RunMonkey}};

} // namespace

std::span<const Command> MonkeyCommands()
{
    return commands;
}

} // namespace qorn
