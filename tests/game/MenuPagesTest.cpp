// The pause menu, the settings and the pages of the player's progress.
#include "game/PopupTest.h"
#include "progress/Achievements.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "shell/AndroidQuit.h"

namespace qorn {
namespace {

using enum popupid;
using testing::Contains;
using testing::EndsWith;

using MenuPagesTest = PopupTest;

TEST_F(MenuPagesTest, ThePauseMenuLeadsWhereTheEditionAndModeSay)
{
    // One label can lead to different pages: progressMess opens PROFILE_MENU for the main puzzles
    // but goes straight to PROFILE_STATS for kids and quick ones. Some labels, such as audioMess,
    // are listed for the premium edition alone.
    const struct {
        bool premium;
        PuzzleSet set;
        const char* label;
        popupid page;
    } cases[] = {
        {false, PuzzleSet::Main, "progressMess", PROFILE_MENU},
        {false, PuzzleSet::Main, "moreMess", SETTINGS_MENU},
        {false, PuzzleSet::Kids, "progressMess", PROFILE_STATS},
        {false, PuzzleSet::Quick, "progressMess", PROFILE_STATS},
        {true, PuzzleSet::Main, "progressMess", PROFILE_MENU},
        {true, PuzzleSet::Main, "audioMess", SETTINGS_AUDIO},
        {true, PuzzleSet::Main, "recordbreakersMess", SETTINGS_RECORD_BREAKERS},
        {true, PuzzleSet::Kids, "progressMess", PROFILE_STATS},
        {true, PuzzleSet::Kids, "audioMess", SETTINGS_AUDIO},
        {true, PuzzleSet::Kids, "creditsMess", SETTINGS_CREDITS},
        {true, PuzzleSet::Quick, "progressMess", PROFILE_STATS},
        {true, PuzzleSet::Quick, "audioMess", SETTINGS_AUDIO},
    };
    for (const auto& [premium, set, label, page] : cases) {
        // The mode lasts for one turn of the loop, so each case sets its own before the menu is
        // opened.
        const PlayMode::Scoped mode(set);
        Player().Premium = premium;
        Visit(MAIN_GAME_PAUSE);
        Tap(label);
        EXPECT_EQ(popup().popupID, page) << label;
        // and so again once the menu has been drawn anew
        driver.Back();
        driver.Step(2);
        Tap(label);
        EXPECT_EQ(popup().popupID, page) << label << " on coming back";
    }
}

// Kids puzzles and quick levels have no daily rewards, and their menu leaves no gap for them.
TEST_F(MenuPagesTest, ThePauseMenuRowsAreEvenlySpacedInEveryMode)
{
    for (const PuzzleSet set : {PuzzleSet::Main, PuzzleSet::Kids, PuzzleSet::Quick}) {
        SCOPED_TRACE(static_cast<int>(set));
        const PlayMode::Scoped mode(set);
        Visit(MAIN_GAME_PAUSE);
        // Holds each height once, since buttons that stand side by side share a row. The gap
        // between the first two rows is the measure for the others: with rows at 100, 160, 220 and
        // 340 the last gap of 120 would fail against 60.
        std::vector<float> rows;
        for (const PressableControl& control : PressableControls())
            if (control.id == "popupbutton" && std::ranges::find(rows, control.pixel.y) == rows.end())
                rows.push_back(control.pixel.y);
        std::ranges::sort(rows);
        // At least four rows must be found, as with two or fewer the loop below would compare
        // nothing.
        ASSERT_GE(rows.size(), 4U);
        for (std::size_t row = 2; row < rows.size(); ++row)
            EXPECT_NEAR(rows[row] - rows[row - 1], rows[1] - rows[0], 1) << "row " << row;
        // The menus are left while the mode they were opened in still holds.
        ASSERT_TRUE(LeaveAll());
    }
}

TEST_F(MenuPagesTest, DecliningTheMainMenuLeavesTheBackKeyAndTheClockAsTheyWere)
{
    Visit(MAIN_GAME_PAUSE);
    Tap("mainmenuMess");
    Tap("noMess");
    EXPECT_TRUE(Example::comp().updateTimeFlag);
    // After the refusal the game runs on, so Back has to bring up the pause menu again, where
    // mainmenuMess is tapped below. It must not quit, as it might if the refused question had left
    // its mark on the key.
    driver.Back();
    driver.Step(2);
    ASSERT_FALSE(driver.HasQuit());

    Tap("mainmenuMess");
    Tap("yesMess");
    driver.Wait(2);
    EXPECT_EQ(Example::comp().gameStatus, GameStatus::START_MENU);
    EXPECT_TRUE(AndroidQuit::comp().mainMenu);
}

TEST_F(MenuPagesTest, SettingsOutlastARestart)
{
    Visit(SETTINGS_AUDIO);
    Press("yesbutton");
    // Styles are stored from 0, so the third button gives the value 2 that is expected after the
    // restart.
    Press("style3button");
    const NuiSlider& effects = *popup().Controls().volume[1].slider;
    // The slider gives its thumb's place from the middle of the window, while the driver wants
    // window coordinates, so half the window's size is added.
    const Vec2 thumb = driver.window.size.AsVec2() / 2 + effects.position();
    // Dragging 140 to the left brings the effects down to about a quarter. The music slider is not
    // touched and must still be at exactly one half afterwards.
    driver.Drag(thumb, thumb - Vec2{140, 0});
    Press("popupbackbutton");

    driver.Restart();
    driver.Wait(8);
    EXPECT_TRUE(Player().hintson);
    EXPECT_EQ(Player().visualstyle, 2);
    EXPECT_NEAR(Player().sfxVolume, 0.25f, 0.05f);
    EXPECT_EQ(Player().musicVolume, 0.5f);
}

TEST_F(MenuPagesTest, AQuestIsSkippedOnlyWhenConfirmedAndPaidFor)
{
    // One coin short of the price: even a confirmed skip must leave the quest unbeaten.
    Player().SetCoins(Player().CostPerQuest - 1);
    Visit(QUESTS_MENU);
    Press("quest2background");
    Press("yesbutton");
    EXPECT_EQ(Player().GetNumberOfQuestsBeaten(), 0);

    // Now there is just enough for one quest. The first is refused and the second confirmed, so
    // the coins ending at 0 show that the refusal cost nothing.
    Player().SetCoins(Player().CostPerQuest);
    Visit(QUESTS_MENU);
    Press("quest1background");
    Press("nobutton");
    Press("quest2background");
    Press("yesbutton");
    EXPECT_FALSE(Player().IsQuestBeaten(0));
    EXPECT_TRUE(Player().IsQuestBeaten(1));
    EXPECT_EQ(Player().Coins, 0);
    // The celebration may still be waiting behind another popup, so a queued one counts as well.
    EXPECT_TRUE(popup().IsShowing(QUEST_BEATEN) || popup().IsQueued(QUEST_BEATEN));
}

TEST_F(MenuPagesTest, BuyingASetsLastTrophyCelebratesOnce)
{
    // Trophy 4 is left as the gap between two that are owned, so buying it completes the set.
    Player().SetPlayerOwnsTrophy(3);
    Player().SetPlayerOwnsTrophy(5);
    Player().SetCoins(Player().costpertrophy);
    Visit(PROFILE_TROPHIES);
    Press("trophybutton", 2);
    Press("circleButton1");
    Tap("okMess");
    EXPECT_TRUE(Player().GetDoesPlayerOwnTrophy(4));
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_THAT(Texts(), Contains(TextDataCreator::comp().getTrophyWordToPrint(4)));
    EXPECT_FALSE(popup().Controls().specialbackground->hidden());

    // Going back and opening the same set again must show it without the special background, which
    // belongs to the moment of buying.
    Press("popupbackbutton");
    Press("trophybutton", 2);
    EXPECT_TRUE(popup().Controls().specialbackground->hidden());
}

TEST_F(MenuPagesTest, SecretWordsAreBoughtInOrderUntilTheCoinsRunOut)
{
    Player().SetCoins(2 * Player().costpersecretword);
    Visit(PROFILE_SECRETMESSAGE);
    // The coins pay for two words and the refusal in between costs nothing, so both confirmed
    // purchases go through.
    for (const char* answer : {"yesbutton", "nobutton", "yesbutton"}) {
        Tap("findsecretwordMess");
        Press(answer);
    }
    EXPECT_EQ(Player().GetNumberOfSecretWordsFound(), 2);
    // Secret words are numbered from sectionWords, so the second one bought is sectionWords + 1.
    EXPECT_TRUE(Player().hasWordBeenFound(MainSet::sectionWords + 1));
    EXPECT_THAT(Texts(), Contains(FrontEnd::GetCurrentSecretMessage()));

    Tap("findsecretwordMess");
    EXPECT_EQ(popup().PageCount(), 3) << "the offer of more coins lies over the message";
    // A bought word still pays the reward for finding it. Two prices were there, two were spent
    // and two rewards came in, which is not enough for a third word.
    EXPECT_EQ(Player().Coins, 2 * Player().RewardForFindingWord);
}

TEST_F(MenuPagesTest, TheRecordBreakersRunFromTheFirstNameToTheLast)
{
    Visit(SETTINGS_RECORD_BREAKERS);
    EXPECT_FALSE(FindControl("page1button", 1));
    // Fourteen presses lead from page 1 to page 15. The button back is missing on the first page
    // and the button onward on the last.
    for (int page = 1; page < 15; ++page)
        Press("page2button");
    EXPECT_FALSE(FindControl("page2button", 1));
    EXPECT_THAT(Texts(), Contains(EndsWith(TextDataCreator::comp().getNameWord(749))));
}

TEST_F(MenuPagesTest, TheWheelTurnsThePagesOfAPagedList)
{
    const Vec2 middle = driver.window.size.AsVec2() / 2;
    const auto turn = [&](float notches) {
        driver.Wheel(middle, notches);
        driver.Step(2);
    };
    // Gives a matcher for the page number as it is drawn, the translated word for page followed
    // by, say, 2/15.
    const auto onPage = [&](int page, int of) {
        return Contains(fmt::format("{} {}/{}", Message("pageMess"), page, of));
    };

    for (const auto& [kind, pages] : {std::pair{SETTINGS_RECORD_BREAKERS, 15}, std::pair{PROFILE_ACHIEVEMENTS, 2}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Visit(kind);
        // A notch that cannot turn a page must not be saved up. If it were, the two half notches
        // that follow would only cancel it, and page 2 would not come.
        turn(1);
        EXPECT_THAT(Texts(), onPage(1, pages)) << "there is none before the first";
        turn(-0.5f);
        EXPECT_THAT(Texts(), onPage(1, pages)) << "half a notch is not yet a page";
        turn(-0.5f);
        EXPECT_THAT(Texts(), onPage(2, pages));
        // This is one turn more than the last page needs: of 15 pages, 14 turns are made from page
        // 2 where 13 would do. With 2 pages the single turn already goes past the end.
        for (int page = 2; page <= pages; ++page)
            turn(-1);
        EXPECT_THAT(Texts(), onPage(pages, pages)) << "and none after the last";
        // The surplus turn must not be saved up either, so one notch back leaves the last page at
        // once.
        turn(1);
        EXPECT_THAT(Texts(), onPage(pages - 1, pages));
    }
}

TEST_F(MenuPagesTest, AWonAchievementIsReportedAndLeadsToTheList)
{
    // It comes after a group of words, so its row is not its place among the ten.
    Achievements& achievements = Achievements::comp();
    // whichAchievement holds a row of the array, while At looks up by place. At gives a reference
    // into that same array, so its distance from the start is the row.
    achievements.whichAchievement = static_cast<int>(&achievements.At(4) - achievements.achievements.data());
    std::string reported;
    // The listener writes to a local string by reference, and that string is declared first so
    // that it outlives the connection. The id comes as a view and is copied for the checks below.
    const Connection connection =
        popup().outlets.onAchievementWon.Connect([&reported](std::string_view id, int) { reported = id; });
    popup().QueueAPopup(ACHIEVEMENT_X_WORDS_FOUND);
    driver.Wait(1);
    EXPECT_EQ(reported, "qorn_ach_makingprogress");

    Tap("continueMess");
    EXPECT_EQ(popup().popupID, PROFILE_ACHIEVEMENTS);
    EXPECT_FALSE(FindControl("popupbackbutton", 1));
}

TEST_F(MenuPagesTest, ChangingTargetedAdvertsHoldsTouchesUntilThePrivacyFlowIsDone)
{
    std::optional<bool> setting = true;
    std::function<void()> finish;
    // An empty setting means that there is no choice to offer. The lambda reads the local each
    // time, so the test can change the answer while the page is open.
    popup().outlets.targetedAdsSetting = [&setting] { return setting; };
    // The callback is kept instead of called, which holds the privacy flow open until the test
    // finishes it.
    popup().outlets.changeTargetedAds = [&finish](bool, std::function<void()> done) { finish = std::move(done); };
    Visit(SETTINGS_AUDIO);
    // Targeted adverts are already on, so pressing yes again changes nothing and must not start
    // the flow.
    Press("targetedadsyesButton");
    EXPECT_FALSE(finish);

    Press("targetedadsnoButton");
    ASSERT_TRUE(finish);
    EXPECT_FALSE(CustomInput::comp().IsEnabled());

    // The choice is taken away before the flow ends, so the page has to ask again and drop the
    // buttons. That the next press closes the popup shows that touches are back.
    setting.reset();
    finish();
    driver.Step();
    EXPECT_FALSE(FindControl("targetedadsnoButton", 1));
    Press("popupxbutton");
    EXPECT_FALSE(popup().doingPopup);
}

TEST_F(MenuPagesTest, TheHelpButtonTagsThePlayerByWhatTheyHaveSpent)
{
    // The amounts stand at both ends of each tier: 1 to 3 is tier0, 4 to 9 tier1, 10 to 19 tier2,
    // and from 20 on a big spender. A value of -1 gives no tags at all, unlike 0.
    const std::pair<int, std::vector<std::string>> cases[] = {{-1, {}},
                                                              {0, {"non-payer"}},
                                                              {1, {"paid", "tier0"}},
                                                              {3, {"paid", "tier0"}},
                                                              {4, {"paid", "tier1"}},
                                                              {9, {"paid", "tier1"}},
                                                              {10, {"paid", "tier2"}},
                                                              {19, {"paid", "tier2"}},
                                                              {20, {"paid", "big-spender"}}};
    HelpRequest request;
    const Connection connection =
        popup().outlets.onHelpWanted.Connect([&request](const HelpRequest& made) { request = made; });
    // Asking for help also clears the count of unread messages.
    popup().UnreadhelpMessages = 2;
    for (const auto& [spent, tags] : cases) {
        Player().lifetimeIAPvalue = spent;
        Visit(SETTINGS_MENU);
        Press("popuphelpbutton");
        EXPECT_EQ(request.tags, tags) << spent;
        Press("faqClose");
    }
    EXPECT_EQ(popup().UnreadhelpMessages, 0);
}

} // namespace
} // namespace qorn
