// A screen that changes shape while the game runs. Each screen is laid out as it would have been had the game started
// at the new shape, and the player is where they were, with nothing lost.
#include "board/Grid.h"
#include "drive/State.h"
#include "game/GameTest.h"
#include "platform/Files.h"
#include "platform/desktop/ImageCodec.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

constexpr PixelSize landscape{1280, 800};
constexpr PixelSize portrait{683, 1024};
constexpr PixelSize square{900, 1000};
constexpr PixelSize tall{540, 1170};

// What the player sees and can touch, and where.
struct Look {
    std::vector<std::string> controls;
    std::vector<std::string> texts;
    Image picture;
    StateValue state;
};

// A player who has tried a kids puzzle, which they do not own.
constexpr std::string_view newcomerToKids = "XPPoints\t0\nKidsWordsFound0\t1\noldSave\t1\nhintson\t0\n";

// A player who owns the kids puzzles, and wants no lessons.
constexpr std::string_view seasonedPlayer =
    "XPPoints\t0\nKidsPuzzlesLocked0\t0\nKidsPuzzlesLocked3\t0\nKidsWordsFound0\t1\noldSave\t1\nhintson\t0\n";

void CompleteFirstSection()
{
    const TextDataCreator& store = TextDataCreator::comp();
    const int first = MainSet::firstSection;
    for (int word = 0; word < store.getNumWords(first); ++word)
        Player().WordsFound.set(store.GetWordNumInWholePuzzle(first, word));
    Player().MiniPuzzlesLocked.reset(first + 1);
    Player().SetToSaveEverything();
}

Look LookAt(Driver& driver)
{
    Look look;
    for (const PressableControl& control : PressableControls())
        look.controls.push_back(fmt::format("{} at {:.0f},{:.0f}", control.id, control.pixel.x, control.pixel.y));
    for (const VisibleText& text : VisibleTexts())
        look.texts.push_back(fmt::format("{} \"{}\" at {:.0f},{:.0f} {:.0f}x{:.0f}", text.id, text.text, text.pixels.x,
                                         text.pixels.y, text.pixels.width, text.pixels.height));
    const TemporaryFolder folder;
    driver.Screenshot(folder.path / "shot.png");
    look.picture = DecodePngOrJpeg(ReadFile(folder.path / "shot.png").value()).value();
    look.state = ReadState(driver);
    return look;
}

struct Screen {
    const char* name;
    std::string_view save; // empty for a new player, who is taught as they go
    bool onMap;            // the first section is complete, so the main puzzle opens on the map
    const char* script;
    bool picksNextSection = false; // on the map, which zooms in on it and shows its title box
};

const Screen screens[] = {
    {"StartMenu", "", false, "wait 2"},
    {"QuickColumn", seasonedPlayer, false, "press goMenuButton\nwait 3"},
    {"FirstPuzzleWithALesson", "", false, "press mainmenubutton\nwait 4\nexpect lesson \"FIND_ALL_WORDS_IN_LIST\""},
    {"Map", seasonedPlayer, true, "press mainmenubutton\nwait 3\ndismiss\nexpect status \"MAP_SELECTION\""},
    {"ZoomedMapWithTitleBox", seasonedPlayer, true, "press mainmenubutton\nwait 3\ndismiss", true},
    {"Board", seasonedPlayer, false, "press mainmenubutton\nwait 3\ndismiss\nexpect status \"PLAYING_GAME\""},
    {"PauseMenu", seasonedPlayer, false,
     "press mainmenubutton\nwait 3\ndismiss\npress pauseButton\nwait 1\nexpect popup \"MAIN_GAME_PAUSE\""},
    {"CoinStore", seasonedPlayer, false,
     "press mainmenubutton\nwait 3\ndismiss\npress VCbox\nwait 1\nexpect popup \"STORE_COINS\""},
    {"KidsStoreOverTheStartMenu", newcomerToKids, false, "press kidsbutton\nwait 2\nexpect popup \"STORE_SPECIALS\""},
    {"VideoAdvertOverTheTokenStore", seasonedPlayer, false,
     "press mainmenubutton\nwait 3\ndismiss\npress Tokensbackground\nwait 1\npress watchadvertButton\nwait 1\nexpect "
     "controls [\"advertClose\"]"},
    {"Kids", seasonedPlayer, false, "press kidsbutton\nwait 3\ndismiss\nexpect mode \"kids\"\nexpect popup null"},
    {"QuickLevel", seasonedPlayer, false,
     "press goMenuButton\nwait 3\npress goLevelSelectButtons\nwait 2.5\ndismiss\nexpect mode \"quick\""},
};

// Brings a game that started at `start` to the screen, then gives it the shape `now` in one frame.
Look Visit(const Screen& screen, PixelSize start, PixelSize now)
{
    std::ostringstream output;
    Driver driver({.size = start}, output);
    driver.Preload(screen.save);
    if (screen.onMap) {
        driver.Wait(0.5);
        CompleteFirstSection();
        driver.Restart();
    }
    RunScript(driver, fmt::format("wait 1\n{}", screen.script));
    if (screen.picksNextSection) {
        driver.Tap(Grid::comp().PixelOfSection(MainSet::firstSection + 1));
        driver.Wait(2);
        EXPECT_TRUE(Grid::comp().zoom.IsZoomedIn());
    }
    driver.Resize(now);
    const Look look = LookAt(driver);
    EXPECT_EQ(driver.errors, std::vector<std::string>{});
    return look;
}

// The share of pixels whose colour differs by more than a rounding's worth.
float ShareOfPixelsApart(const Image& one, const Image& other)
{
    if (one.size != other.size)
        return 1;
    std::size_t apart = 0;
    for (std::size_t i = 0; i < one.pixels.size(); i += 4)
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(one.pixels[i + channel] - other.pixels[i + channel]) > 2) {
                ++apart;
                break;
            }
    return static_cast<float>(apart) / static_cast<float>(one.pixels.size() / 4);
}

using Resize = testing::TestWithParam<Screen>;

TEST_P(Resize, LaysTheScreenOutAsAGameStartedAtTheNewShape)
{
    for (const auto& [from, to] : {std::pair{landscape, portrait}, {portrait, square}, {tall, landscape}}) {
        SCOPED_TRACE(fmt::format("{}x{} to {}x{}", from.width, from.height, to.width, to.height));
        const Look resized = Visit(GetParam(), from, to);
        const Look fresh = Visit(GetParam(), to, to);
        EXPECT_EQ(resized.controls, fresh.controls);
        EXPECT_EQ(resized.texts, fresh.texts);
        EXPECT_EQ(resized.state, fresh.state);
        EXPECT_LT(ShareOfPixelsApart(resized.picture, fresh.picture), 0.001f);
    }
}

INSTANTIATE_TEST_SUITE_P(, Resize, testing::ValuesIn(screens), [](const auto& test) { return test.param.name; });

// Each kind of popup in turn, from the board, as the overlay's own tests show them: a kind that is only ever a page
// over the pause menu. Each is looked at once the game has the shape `now`, and is then left at the shape it began at.
std::vector<std::pair<std::string_view, Look>> VisitEveryPopup(PixelSize start, PixelSize now)
{
    std::ostringstream output;
    Driver driver({.size = start}, output);
    driver.Preload(seasonedPlayer);
    RunScript(driver, "wait 1\npress mainmenubutton\nwait 3\ndismiss\nexpect status \"PLAYING_GAME\"");
    Player().LastTrophyFound = 0; // the page of a trophy found shows the last one
    Popup& popup = Popup::comp();
    std::vector<std::pair<std::string_view, Look>> looks;
    for (const PopupKind& kind : PopupKind::All()) {
        if (!popup.HasPage(kind.id))
            continue;
        const bool page = kind.shownAs == PopupKind::ShownAs::Page;
        popup.Open(page ? popupid::MAIN_GAME_PAUSE : kind.id);
        driver.Step();
        if (page)
            popup.Push(kind.id);
        driver.Step(2);
        driver.Resize(now);
        looks.emplace_back(kind.name, LookAt(driver));
        driver.Resize(start);
        for (int attempt = 0; attempt < 20 && !popup.IsIdle(); ++attempt) {
            popup.Dismiss(PuzzleClock::Stopped);
            driver.Step(2);
        }
    }
    EXPECT_EQ(driver.errors, std::vector<std::string>{});
    return looks;
}

using ResizeUnderPopups = testing::TestWithParam<std::pair<PixelSize, PixelSize>>;

TEST_P(ResizeUnderPopups, LayEachKindOutAsAGameStartedAtTheNewShape)
{
    const auto [from, to] = GetParam();
    const auto resized = VisitEveryPopup(from, to);
    const auto fresh = VisitEveryPopup(to, to);
    ASSERT_EQ(resized.size(), fresh.size());
    for (std::size_t i = 0; i < resized.size(); ++i) {
        const auto& [kind, look] = resized[i];
        SCOPED_TRACE(kind);
        EXPECT_EQ(look.controls, fresh[i].second.controls);
        EXPECT_EQ(look.texts, fresh[i].second.texts);
        EXPECT_EQ(look.state, fresh[i].second.state);
        EXPECT_LT(ShareOfPixelsApart(look.picture, fresh[i].second.picture), 0.001f);
    }
}

std::string NameOfReshape(const testing::TestParamInfo<std::pair<PixelSize, PixelSize>>& test)
{
    const PixelSize from = test.param.first;
    const PixelSize to = test.param.second;
    return fmt::format("{}x{}To{}x{}", from.width, from.height, to.width, to.height);
}

INSTANTIATE_TEST_SUITE_P(, ResizeUnderPopups,
                         testing::Values(std::pair{landscape, portrait}, std::pair{portrait, square},
                                         std::pair{tall, landscape}),
                         NameOfReshape);

// The state less what is placed on the screen.
StateValue Standing(Driver& driver)
{
    StateValue state = ReadState(driver);
    for (const char* placed : {"words", "texts", "controls"})
        state.erase(placed);
    return state;
}

// Resized there and back in mid-puzzle, with a finger halfway along a word: the finger is let go, and nothing else
// changes. Nothing of start-up happens again, so nothing is logged.
TEST_F(GameTest, AResizeLetsGoOfAFingerAndKeepsAllElse)
{
    driver.Resize(landscape);
    driver.Preload(seasonedPlayer);
    Run("wait 1\npress mainmenubutton\nwait 3\ndismiss\nwait 5");
    const StateValue words = ReadState(driver, "words");
    Run(fmt::format("find {}", words.at(0)["word"].get<std::string>()));
    const StateValue before = Standing(driver);
    const int puzzleSeconds = Player().PuzzleTimes[0];
    const GridCell corner = Grid::comp().window.Corner();
    ASSERT_EQ(before["wordsFound"], 1);

    std::string logged;
    {
        const LogListener listener([&logged](LogLevel, std::string_view line) { logged.append(line) += '\n'; });
        const Vec2 from{words.at(1)["from"][0], words.at(1)["from"][1]};
        const Vec2 to{words.at(1)["to"][0], words.at(1)["to"][1]};
        driver.fingers.Press(TouchTracker::mouse, driver.FlipY(from));
        driver.Step(2);
        driver.fingers.Move(TouchTracker::mouse, driver.FlipY((from + to) / 2));
        driver.Step(2);
        ASSERT_NE(Grid::comp().selection.marked(), std::nullopt);
        driver.Resize(portrait);
        driver.Step();
        EXPECT_EQ(Grid::comp().selection.marked(), std::nullopt);
        driver.fingers.Move(TouchTracker::mouse, driver.FlipY(to));
        driver.Step(2);
        driver.fingers.Release(TouchTracker::mouse);
        driver.Step(2);
        driver.Resize(landscape);
    }
    EXPECT_EQ(logged, "");
    EXPECT_EQ(Standing(driver), before);
    EXPECT_EQ(Grid::comp().window.Corner(), corner);
    EXPECT_LE(Player().PuzzleTimes[0] - puzzleSeconds, 1);
}

} // namespace
} // namespace qorn
