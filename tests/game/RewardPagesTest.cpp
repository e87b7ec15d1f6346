// Treasure chests, quest groups and time trials, played through touches.
#include "ads/Ads.h"
#include "drive/Controls.h"
#include "drive/Play.h"
#include "game/BoardTest.h"
#include "popups/OwedRewards.h"
#include "progress/Offers.h"
#include "progress/Quests.h"
#include "shell/Example.h"
#include "shell/glue/Main.h"
#include "standins/StandInMediation.h"
#include "support/TextHandler.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

using enum popupid;

// The cases pin the border between the two currencies: 69 is still 69 tokens, while 70 and 71 are
// coins. 70 is the odd one, as it decodes to 50 coins, where 71 is taken at face value.
TEST(Reward, OneNumberGivesBothCurrencies)
{
    const std::pair<int, Reward> cases[] = {{0, {0}}, {69, {69}}, {70, {50, true}}, {71, {71, true}}};
    for (const auto& [value, reward] : cases)
        EXPECT_EQ(Reward::Decode(value), reward) << value;
}

// The tests share one pattern: bring the game to the brink of a reward, work out the expected
// purse before it is paid, play on, and compare with a fresh purse. Many then restart, so that a
// reward paid a second time from the save shows up too.
class RewardPagesTest : public BoardTest {
protected:
    // The member initialisers read the player when the object is made, so a plain Purse() is a
    // snapshot of this moment and does not follow later changes.
    struct Purse {
        int coins = Player().Coins;
        int tokens = Player().Tokens;

        // Gives a new purse and pays nobody. With 0 coins and 20 tokens, a reward of {3} gives 0
        // and 23, and {50, true} gives 50 and 20.
        Purse Plus(Reward reward) const
        {
            return reward.inCoins ? Purse{coins + reward.amount, tokens} : Purse{coins, tokens + reward.amount};
        }
        bool operator==(const Purse&) const = default;
    };

    static Reward QuestReward(int group) { return Reward::Decode(TextDataCreator::comp().getQuestReward(group)); }
    static Reward SectionReward() { return Reward::Decode(TextDataCreator::comp().getSectionReward(first)); }

    // Being shown is not enough: the popup must also be waiting for input before a test acts on
    // it. A failed assertion here ends only this helper, and the calling test runs on.
    void Await(popupid kind)
    {
        const Popup& popup = Popup::comp();
        ASSERT_TRUE(driver.WaitUntil(
            [&] { return popup.IsShowing(kind) && popup.popupStatus == popupstatus::WAITING_FOR_INPUT; }, 20))
            << PopupKind::Of(kind).name;
    }

    void PressContinue()
    {
        // The button can come later than the popup it belongs to, so it is waited for and not
        // assumed.
        ASSERT_TRUE(driver.WaitUntil([] { return FindControl("popupbutton").has_value(); }, 20));
        Run("press popupbutton\nwait 0.1");
    }

    // The first group's last two quests are one horizontal word short, and that word is found.
    void FinishFirstGroupWithOneWord()
    {
        StartOnMap([](PlayerProgress& player) {
            // One array holds both a quest's progress and, once it is beaten, the marker
            // questBeaten. M1 is the target: were it 5, the quest would start at 4 and the next
            // word that counts would beat it.
            player.HasPlayerBeatenQuests[0] = Quests::comp().questdata[0].M1 - 1;
            player.HasPlayerBeatenQuests[1] = Quests::comp().questdata[1].M1 - 1;
            player.HasPlayerBeatenQuests[2] = PlayerRecord::questBeaten;
            player.Tokens = 20;
        });
        PlaySection(first + 1);
        Dismiss(driver);
        // Equal y at both ends makes the word horizontal, so that it counts for both open quests
        // at once.
        const auto word = std::ranges::find_if(List(), [](const ListedWord& entry) {
            return entry.IsFindable() && !entry.IsSecret() && entry.place.start.y == entry.place.end.y;
        });
        ASSERT_NE(word, List().end());
        DragAlong(word->place);
        Await(QUEST_BEATEN);
    }

    void OpenTokenChest()
    {
        // The chest holds 3 tokens on top of these 20. They are already in the purse at 23 while
        // the chest still offers its video.
        StartOnMap([](PlayerProgress& player) { player.Tokens = 20; });
        OwedRewards::comp().Earn(OwedRewards::Source::Section, {3});
        Popup::comp().QueueAPopup(SHOW_SECTION_REWARD);
        Run("wait 5\nexpect tokens 23");
    }

    void StartTrial()
    {
        StartOnMap([](PlayerProgress& player) {
            // The times are stored one place past the section's number, so this is the entry that
            // getPuzzleTime(first) reads.
            player.PuzzleTimes[first + 1] = slowTime;
            player.Tokens = 20;
        });
        PlaySection(first);
        // Entering the trial costs one token, 20 to 19, so a purse taken after this call leaves
        // the fee out.
        Run("expect popup \"PUZZLE_TIME_TRIAL\"\npress popupbutton\nwait 1\nexpect tokens 19");
    }

    // Presses each Continue as it comes, until nothing more shows, and gives the kinds whose Continue was pressed.
    std::vector<popupid> PressOnToTheEnd()
    {
        std::vector<popupid> pressed;
        const Popup& popup = Popup::comp();
        // The wait ends on either an idle popup or a button, and the last test tells them apart. A
        // wait that runs out also ends the loop, and the limit of 10 stops popups that keep coming
        // back.
        while (pressed.size() < 10 &&
               driver.WaitUntil([&] { return popup.IsIdle() || FindControl("popupbutton").has_value(); }, 20) &&
               !popup.IsIdle()) {
            // Noted before the press, which may bring on another popup.
            pressed.push_back(popup.popupID);
            Run("press popupbutton\nwait 0.1");
        }
        return pressed;
    }

    static constexpr int slowTime = 5000;
};

TEST_F(RewardPagesTest, AQuestGroupPaysOnceThoughOneWordBeatsTwoOfItsQuests)
{
    FinishFirstGroupWithOneWord();
    // Taken while the first news shows, before the group is paid. The reward page then comes
    // between the news of the two quests.
    const Purse expected = Purse().Plus(QuestReward(0));
    PressContinue();
    Await(SHOW_QUEST_REWARD);
    PressContinue();
    Await(QUEST_BEATEN);
    PressContinue();
    Run("wait 1\nexpect popup null\nrestart\nwait 1");
    EXPECT_EQ(Purse(), expected);
}

TEST_F(RewardPagesTest, AQuestGroupPaysWhenItsNewsIsLeftByTheBackKey)
{
    FinishFirstGroupWithOneWord();
    const Purse expected = Purse().Plus(QuestReward(0));
    // No Continue is pressed on the way, so the payment cannot hang on that button.
    Run("back\nwait 1\nback");
    Await(SHOW_QUEST_REWARD);
    Dismiss(driver);
    EXPECT_EQ(Purse(), expected);
}

TEST_F(RewardPagesTest, TheNewsOfASkippedQuestPaysTheGroupOwedOnce)
{
    // In both cases the reward due is that of the first group. In the second, the skipped quest
    // belongs to the next group, which stays unfinished and must add nothing.
    const struct {
        const char* where;
        bool inNews; // of the group before, once the new group can be skipped
        const char* quest;
    } cases[] = {{"the last of a group, from the quests page", false, "quest3background"},
                 {"one of the new group, from the news of the group before", true, "quest1background"}};
    for (const auto& [where, inNews, quest] : cases) {
        SCOPED_TRACE(where);
        if (inNews) {
            FinishFirstGroupWithOneWord();
            Run("wait 9");
        } else {
            StartOnMap([](PlayerProgress& player) {
                std::fill_n(player.HasPlayerBeatenQuests.begin(), 2, PlayerRecord::questBeaten);
            });
            Popup::comp().Open(MAIN_GAME_PAUSE);
            driver.Step();
            Popup::comp().Push(QUESTS_MENU);
            Run("wait 0.5");
        }
        // Exactly the price of one skip, so the skip leaves no coins and the expected purse starts
        // from 0.
        Player().SetCoins(Player().CostPerQuest);
        const Purse expected = Purse{0, Player().Tokens}.Plus(QuestReward(0));

        Run(fmt::format("press {}\nwait 0.2\npress yesbutton", quest));
        EXPECT_EQ(std::ranges::count(PressOnToTheEnd(), SHOW_QUEST_REWARD), 1);
        EXPECT_EQ(Purse(), expected);
        Run("restart\nwait 1");
        EXPECT_EQ(Purse(), expected);
    }
}

TEST_F(RewardPagesTest, TheLastQuestGroupPaysToo)
{
    constexpr int last = Quests::groups * Quests::slots - 1;
    StartOnMap([](PlayerProgress& player) {
        // Fills rows 0 to last - 1, which leaves the very last quest as the only one open.
        std::fill_n(player.HasPlayerBeatenQuests.begin(), last, PlayerRecord::questBeaten);
    });
    const Purse expected = Purse().Plus(QuestReward(Quests::groups - 1));
    Quests::comp().SetQuestBeaten(last);
    Dismiss(driver);
    EXPECT_EQ(Purse(), expected);
}

// "Find 3 secret words" is the last quest of its group, and with two secret words left it has "find 20 words" standing
// in for it. Five words found for that beat neither, now or at the next start.
TEST_F(RewardPagesTest, AStandInsProgressDoesNotBeatTheQuestItStandsIn)
{
    constexpr int row = 33;
    constexpr int wordsFound = 5;
    StartOnMap([](PlayerProgress& player) {
        ASSERT_EQ(Quests::comp().questdata[row].type, QuestType::FINDSECRETMESSAGEWORD);
        // Marks everything up to the end of this group as beaten, then reopens the one row, which
        // is left as the group's only open quest.
        std::fill_n(player.HasPlayerBeatenQuests.begin(), row + Quests::slots, PlayerRecord::questBeaten);
        player.HasPlayerBeatenQuests[row] = 0;
        // Leaves two secret words to find, too few for a quest that wants three. Their bits follow
        // those of the section words.
        for (int secret = 0; secret < MainSet::secretWords - 2; ++secret)
            player.WordsFound.set(MainSet::sectionWords + secret);
    });
    ASSERT_EQ(Quests::comp().questdata[row].type, QuestType::FINDXWORDS);
    PlaySection(first + 1);
    Dismiss(driver);
    for (int word = 0; word < wordsFound; ++word) {
        const auto next = std::ranges::find_if(
            List(), [](const ListedWord& entry) { return entry.IsFindable() && !entry.IsSecret(); });
        ASSERT_NE(next, List().end());
        DragAlong(next->place);
        Dismiss(driver);
    }
    ASSERT_EQ(Player().GetHasPlayerBeatenQuests(row), wordsFound);

    const Purse before;
    Run("restart\nwait 3");
    EXPECT_FALSE(Player().IsQuestBeaten(row));
    EXPECT_EQ(Player().GetHasPlayerBeatenQuests(row), wordsFound);
    EXPECT_EQ(Quests::comp().findNameofValidQuestforSlotNum(0),
              fmt::format("{} ({}/20)", Message("extraquestMess"), wordsFound));
    Dismiss(driver);
    EXPECT_EQ(Purse(), before);
}

TEST_F(RewardPagesTest, ASlowFrameDoesNotLoseTheQuestNewsItsContinueButton)
{
    FinishFirstGroupWithOneWord();
    // The clock jumps by 60 with no frame in between, so the next step must take in the whole time
    // at once.
    driver.clock.Advance(60);
    driver.Step();
    PressContinue();
    Await(SHOW_QUEST_REWARD);
}

TEST_F(RewardPagesTest, QuittingAtAnyStageOfTheChestPaysItOnce)
{
    for (const char* stage : {"", "press popupbutton\nwait 2", "press popupbutton\nwait 4.5"}) {
        SCOPED_TRACE(stage);
        // Clears the words found in the round before, so that the section can be solved afresh.
        StartWith([](PlayerProgress& player) { player.WordsFound.reset(); });
        Enter("mainmenubutton");
        Solve(driver);
        Await(THEMED_SECTION_BEATEN);
        const Purse expected = Purse().Plus(SectionReward());
        // The first restart must settle what is still owed, and the second must not pay it again.
        Run(fmt::format("{}\nrestart\nwait 1\nrestart\nwait 1", stage));
        EXPECT_EQ(Purse(), expected);
    }
}

TEST_F(RewardPagesTest, WhatWasOwedWhenTheGameWasKilledIsPaidAtTheNextStart)
{
    StartFirstSection();
    Solve(driver);
    const Purse expected = Purse().Plus(SectionReward());
    OwedRewards::comp().Object().Destroy(); // so that it never hears of the quit
    Run("wait 0.1\nrestart\nwait 1");
    EXPECT_EQ(Purse(), expected);
}

TEST_F(RewardPagesTest, AnOldSaveGetsItsBonusOnce)
{
    StartWith([](PlayerProgress& player) {
        Complete(player, first);
        player.oldSave = -1;
        player.Tokens = 7;
    });
    Run("press mainmenubutton");
    Await(SHOW_BONUSTOKENS_REWARD);
    PressContinue();
    // From 7 tokens to 21 is a bonus of 14. After the restart no popup may offer it again.
    Run("expect tokens 21\nrestart\nwait 3\npress mainmenubutton\nwait 3\nexpect popup null");
}

TEST_F(RewardPagesTest, TheChestsVideoPaysItsExtraOnce)
{
    OpenTokenChest();
    Run("press rewardwatchadvertButton\nwait 10\nexpect popup null");
    EXPECT_EQ(Player().Tokens, 23 + Player().RewardScreenRewardTokens);
}

TEST_F(RewardPagesTest, AChestVideoThatCannotStartLeavesNoBonusForTheNext)
{
    OpenTokenChest();
    // Set before the ready video is used up, so that no other can be loaded in its place.
    StandInMediation::comp().behaviour.rewardedVideo.outcome = AdvertBehaviour::Outcome::NoFill;
    ASSERT_TRUE(Ads::ShowAVideoAd()); // uses up the one that was ready
    Run("wait 10");
    const Purse before;
    Run("press rewardwatchadvertButton\nwait 10\nexpect popup null");
    // A flag left standing would let a later video pay this chest's bonus.
    EXPECT_FALSE(Main::comp().rewardscreenrewardedad);
    EXPECT_EQ(Purse(), before);
}

TEST_F(RewardPagesTest, AWonTimeTrialRecordsTheNewTimeAndPaysNothing)
{
    StartTrial();
    const Purse before;
    Solve(driver);
    Await(PUZZLE_TIME_TRIAL_WON);
    PressContinue();
    Run("wait 1\nexpect popup null");
    EXPECT_LT(Player().getPuzzleTime(first), TextDataCreator::comp().getTTTime(first));
    EXPECT_TRUE(Board().IsHeadingForMap());
    // The purse was taken after the fee, so equality means neither a prize nor the token back.
    EXPECT_EQ(Purse(), before);
}

TEST_F(RewardPagesTest, ALostTimeTrialKeepsTheOldTimeAndTheTimesPageLeavesItsClockAlone)
{
    StartTrial();
    Run("wait 30");
    const int left = Example::comp().TTTime;
    Popup::comp().QueueAPopup(TIME_INFO);
    Run("wait 5\npress popupxbutton");
    // The page is open for about 5 seconds. A clock that ran on beneath it would fall outside the
    // margin of 1.
    EXPECT_NEAR(Example::comp().TTTime, left, 1);

    driver.Wait(left);
    Await(PUZZLE_TIME_TRIAL_LOST);
    PressContinue();
    Run("wait 1\nexpect popup null");
    // The slow time set at the start doubles as a marker: a loss must leave it untouched.
    EXPECT_EQ(Player().getPuzzleTime(first), slowTime);
    EXPECT_TRUE(Board().IsHeadingForMap());
}

TEST_F(RewardPagesTest, FiveDaysInARowEachShowAndPayTheirRewardAndTheSixthStartsAgain)
{
    StartOnMap([](PlayerProgress& player) { player.Tokens = 20; });
    PlaySection(first + 1);
    Dismiss(driver);
    int date = 10; // some days on, so the streak starts afresh
    for (const int day : {1, 2, 3, 4, 5, 1}) {
        const Offers::DailyReward reward = Offers::RewardForDay(day);
        // Worked out before the clock moves to the new day, as the reward may be paid once its
        // page comes up.
        const Purse expected = Purse().Plus({reward.tokens}).Plus({reward.coins, true});
        // The dates run from the 10th to the 15th, one day apart, which keeps the streak whole and
        // the day at two digits.
        Run(fmt::format("clock 2027-01-{}T09:00:00", date++));
        Await(GIVE_DAILY_REWARDS);
        Run("wait 0.1");
        EXPECT_THAT(VisibleTexts(),
                    testing::Contains(testing::Field(&VisibleText::text, fmt::format("Today is Day {}", day))));
        Run("press popupxbutton\nwait 1\nexpect popup null");
        EXPECT_EQ(Purse(), expected) << "day " << day;
    }
}

} // namespace
} // namespace qorn
