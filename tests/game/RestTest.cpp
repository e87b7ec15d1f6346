// A game at rest, and a game in the background.
#include "drive/Script.h"
#include "drive/State.h"
#include "engine/Engine.h"
#include "game/BoardTest.h"
#include "platform/Files.h"
#include "popups/OwedRewards.h"
#include "progress/Calendar.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "shell/Example.h"
#include "shell/lessons/Tutorials.h"

namespace qorn {
namespace {

// The picture at each sixtieth of a second.
using Film = std::vector<std::size_t>;

// Plays on as the driver paces it: a resting one runs only the frames that a resting window would.
Film Rest(Driver& driver, double seconds)
{
    driver.window.WakeFromAnyThread(); // what the test set between two frames is news to the game
    Film film;
    const auto ticks = static_cast<std::size_t>(std::lround(seconds * Driver::framesPerSecond));
    while (film.size() < ticks) {
        driver.Step();
        film.push_back(PictureNow());
    }
    return film;
}

class RestTest : public BoardTest {};

// The adverts poll their networks now and then, which wakes a resting game and could hide a moment that was never
// said to be due. Each film is made both ways.
constexpr struct {
    const char* what;
    std::string_view settings;
} advertPolls[] = {
    {"with the adverts' polls", "{}"},
    {"with every advert poll off", R"({"ads": {"disabled": true}, "offerwall": {"disabled": true}})"},
};

void ConfigureAdverts(Driver& player, std::string_view settings)
{
    const std::filesystem::path file = player.DataFolder() / "settings.json";
    WriteFile(file, settings);
    player.settings = Settings::Load(file);
}

// A player who owns the kids puzzles and has begun the first.
constexpr std::string_view ownerOfTheKidsPuzzles =
    "XPPoints\t0\nKidsPuzzlesLocked0\t0\nKidsPuzzlesLocked3\t0\nKidsWordsFound0\t1\noldSave\t1\n";

// On the board, with a lesson's X to find if one has come.
void OnTheBoard(Driver& player)
{
    RunScript(player, "wait 3\npress mainmenubutton\nwait 3\ndismiss\nwait 1");
}

void Offer(Driver& player)
{
    OnTheBoard(player);
    Player().TokensOnSpecialOffer = true;
    Player().TokensExtraPercentage = 50;
    Player().SpecialOfferTimeStamp = Calendar::TimeStamp(LocalNow()) + 40;
    Popup::comp().Open(popupid::PROMOTE_SPECIALOFFER1);
}

// The same game twice, one stepped every frame and one resting: each picture that the first shows, the second shows
// at the same frame.
TEST_F(RestTest, ARestingGameShowsEveryFrameThatAPlayingOneWould)
{
    const struct {
        const char* what;
        void (*prepare)(Driver&);
        double seconds;
        double mostRun; // of the frames, where nothing moves but now and then
    } cases[] = {
        {"a section clock, lessons on their timers and a token arriving",
         [](Driver& player) {
             OnTheBoard(player);
             Player().SetTokens(3);
             Player().TokenTime = LocalNow().SecondOfDay() + 20;
         },
         70, 0.25},
        {"a found word",
         [](Driver& player) {
             OnTheBoard(player);
             RunScript(player, "find CAT");
         },
         10, 0.25},
        {"a popup opening after its delay",
         [](Driver& player) {
             OnTheBoard(player);
             Popup::comp().QueueAPopup(popupid::SHOW_BONUSTOKENS_REWARD);
         },
         15, 0.5},
        {"an offer counting down to its end", Offer, 50, 1}, // its rays turn
        {"a token chest whose advert button nudges now and then",
         [](Driver& player) {
             OnTheBoard(player);
             Player().RewardScreenRewardTokens = 2;
             OwedRewards::comp().Earn(OwedRewards::Source::Section, {3});
             Popup::comp().QueueAPopup(popupid::SHOW_SECTION_REWARD);
         },
         10, 1},
        {"the map",
         [](Driver& player) {
             OnTheBoard(player);
             RunScript(player, "pinch\nwait 3");
         },
         10, 0.25},
        {"a kids puzzle",
         [](Driver& player) {
             player.Preload(ownerOfTheKidsPuzzles);
             RunScript(player, "wait 1\npress kidsbutton\nwait 3\ndismiss\nwait 1");
         },
         20, 0.25},
        {"a quick level",
         [](Driver& player) {
             RunScript(player,
                       "wait 1\npress goMenuButton\nwait 3\npress goLevelSelectButtons\nwait 3\ndismiss\nwait 1\n"
                       "expect mode \"quick\"\nexpect popup null");
         },
         20, 0.25},
        {"a quest banner that comes while the game rests",
         [](Driver& player) {
             OnTheBoard(player);
             RunScript(player, "wait 2");
             Popup::comp().banner.Queue("Find more words (3/5)");
         },
         6, 0.5},
        {"a chest behind news that went stale while it waited",
         [](Driver& player) {
             OnTheBoard(player);
             RunScript(player, "wait 2");
             Popup::comp().QueueAPopup(popupid::PROMOTE_THE_SALE); // no sale is running
             Popup::comp().QueueAPopup(popupid::SHOW_BONUSTOKENS_REWARD);
         },
         10, 0.75},
        {"a chest behind stale news, on the map",
         [](Driver& player) {
             OnTheBoard(player);
             RunScript(player, "pinch\nwait 3");
             Popup::comp().QueueAPopup(popupid::PROMOTE_THE_SALE);
             Popup::comp().QueueAPopup(popupid::SHOW_BONUSTOKENS_REWARD);
         },
         10, 0.75},
        {"the pause menu",
         [](Driver& player) {
             OnTheBoard(player);
             RunScript(player, "press pauseButton\nwait 2\nexpect popup \"MAIN_GAME_PAUSE\"");
         },
         20, 0.25},
        {"a play-time quest beaten on a clock second",
         [](Driver& player) {
             OnTheBoard(player);
             Player().hintson = false; // no lesson to stop the clock
             Quests& quests = Quests::comp();
             const int row = quests.findFirstNonCompleteQuestGroup() * Quests::slots;
             quests.questdata[row].type = QuestType::PLAYFORXMOREMINUTES;
             quests.questdata[row].M1 = 2 * Quests::secondsPerTick;
             quests.SetQuestProgressedNoInfo(row, 0);
         },
         16, 0.5},
        {"midnight, and the new day's reward",
         [](Driver& player) {
             OnTheBoard(player);
             player.clock.SetNow(
                 DateTime{.year = 2027, .month = 1, .day = 4, .hour = 23, .minute = 59, .second = 54}.ToLocalTime());
         },
         8, 0.5},
    };
    for (const auto& [polls, settings] : advertPolls)
        for (const auto& [what, prepare, seconds, mostRun] : cases) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(polls);
            std::ostringstream steadyOutput;
            Driver steady({}, steadyOutput);
            ConfigureAdverts(steady, settings);
            prepare(steady);
            const Film expected = Rest(steady, seconds);
            steady.Stop();

            Driver resting({}, steadyOutput);
            ConfigureAdverts(resting, settings);
            prepare(resting); // stepped, so that both films start from the same frame
            resting.rests = true;
            const int framesBefore = Engine::comp().time.frameCount;
            const Film film = Rest(resting, seconds);
            const auto framesRun = static_cast<std::size_t>(Engine::comp().time.frameCount - framesBefore);
            resting.Stop();

            ASSERT_EQ(film.size(), expected.size());
            std::vector<std::size_t> differ;
            for (std::size_t i = 0; i < film.size(); ++i)
                if (film[i] != expected[i])
                    differ.push_back(i);
            EXPECT_THAT(differ, ::testing::IsEmpty());
            EXPECT_LE(static_cast<double>(framesRun), mostRun * static_cast<double>(film.size()));
            driver.errors.insert(driver.errors.end(), steady.errors.begin(), steady.errors.end());
            driver.errors.insert(driver.errors.end(), resting.errors.begin(), resting.errors.end());
        }
}

// In the background nothing counts but the wall clock, so a game with a full stock of tokens rests until the next
// moment of the calendar: no poll of an advert that is switched off, nor of the reminders, wakes it before then.
TEST_F(RestTest, AMinimisedGameRestsUntilTheNextMomentOfTheCalendar)
{
    RunScript(driver, "clock 2027-03-01T21:00:00");
    OnTheBoard(driver);
    Player().SetTokens(Player().MaxRegenTokens);
    driver.window.next.focused = false;
    driver.window.next.paused = true;
    Run("wait 2");
    ASSERT_TRUE(driver.window.restingUntil);
    const double restsFor = *driver.window.restingUntil - driver.clock.RealTime();
    EXPECT_GT(restsFor, Calendar::minute);
    EXPECT_LE(restsFor, 3 * Calendar::hour) << "midnight, at the latest";
    driver.window.next.focused = true;
    driver.window.next.paused = false;
}

// The mixer ends a piece on a thread of its own, and that wakes a resting game: the next piece begins in the next
// frame, as in a stepped game, also under the pause menu, where nothing else is due for a while.
TEST_F(RestTest, TheNextPieceOfMusicBeginsInTheFrameAfterTheLastEnds)
{
    for (const auto& [polls, settings] : advertPolls)
        for (const bool rests : {false, true}) {
            SCOPED_TRACE(rests ? "resting" : "stepped");
            SCOPED_TRACE(polls);
            std::ostringstream output;
            Driver player({.rest = rests}, output);
            ConfigureAdverts(player, settings);
            OnTheBoard(player);
            RunScript(player, "press pauseButton\nwait 2\nexpect popup \"MAIN_GAME_PAUSE\"");
            const auto restsBeyondTheNextFrame = [&player] {
                const std::optional<double> until = player.window.restingUntil;
                return until && *until > player.clock.RealTime() + 2.0 / Driver::framesPerSecond;
            };
            ASSERT_TRUE(player.WaitUntil(restsBeyondTheNextFrame, 2));
            ASSERT_TRUE(player.audio.IsMusicPlaying());

            player.audio.EndMusic();
            player.Step();
            EXPECT_TRUE(player.audio.IsMusicPlaying());
            player.Stop();
            driver.errors.insert(driver.errors.end(), player.errors.begin(), player.errors.end());
        }
}

// Minimised, the game is suspended as on a phone: play clocks, time trials and lessons stand still, and the wall
// clock goes on.
TEST_F(RestTest, PlayClocksStandStillInTheBackground)
{
    StartOnMap();
    PlaySection(first + 1);
    ClosePopups();
    Player().SetTokens(3);
    Player().TokenTime = LocalNow().SecondOfDay() + 30;
    Run("wait 2");
    const int section = Grid::comp().CurrentSection();
    const int sectionTime = Player().getPuzzleTime(section);
    const int mainTime = Player().getMainTime();
    const double idle = Grid::comp().TimeDoingNothing.Seconds();
    ASSERT_TRUE(Example::comp().updateTimeFlag);

    driver.window.next.focused = false;
    driver.window.next.paused = true;
    Run("wait 60");
    driver.window.next.focused = true;
    driver.window.next.paused = false;
    driver.Step();
    EXPECT_EQ(Player().getPuzzleTime(section), sectionTime);
    EXPECT_EQ(Player().getMainTime(), mainTime);
    EXPECT_NEAR(Grid::comp().TimeDoingNothing.Seconds(), idle, 0.05) << "lessons wait for an idle player";
    EXPECT_EQ(Player().Tokens, 4) << "tokens come by the wall clock";

    Example::comp().TTStatus = TimeTrial::Requested;
    Run("wait 2");
    ASSERT_EQ(Example::comp().TTStatus, TimeTrial::Running);
    const int left = Example::comp().TTTime;
    driver.window.next.paused = true;
    Run("wait 30");
    driver.window.next.paused = false;
    driver.Step();
    EXPECT_EQ(Example::comp().TTTime, left);
    Run("wait 2");
    EXPECT_EQ(Example::comp().TTTime, left - 2) << "and go on once the game is back";
}

} // namespace
} // namespace qorn
