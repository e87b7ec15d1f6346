// The progress menu, and under it the secret message and the statistics. Also the roll of record breakers.
#include "ads/analytics/AnalyticsEvents.h"
#include "board/Words.h"
#include "popups/pages/ListMenu.h"
#include "popups/pages/Pages.h"
#include "progress/Achievements.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "shell/FrontEnd.h"
#include "shell/hud/Info.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;
using enum flurryEvent;

// Shows the player's progress and sells the missing words of the secret message. The menu leads by
// page id to the other pages, and each of them reads the player's figures afresh when it draws.
// Buying a word runs from Press through the payment question to Answer, which records the word and
// draws the message again. The statistics page picks its rows by the puzzle set in play, and the
// roll of names keeps only the number of the page it shows.
class ProgressMenu : public ListMenu {
    void Start() override { popup.Push(PROFILE_MENU); }

    void Draw() override
    {
        Title(Message("progressMess"));
        List({{"questsMess", QUESTS_MENU},
              {"trophiesMess", PROFILE_TROPHIES},
              {"achievementsMess", PROFILE_ACHIEVEMENTS},
              {"secretmessageMess", PROFILE_SECRETMESSAGE},
              {"statsMess", PROFILE_STATS}});
        AnalyticsEvents::setUpFlurryAnalyticsEvent(FE_PROGRESS_PAGE_SHOWN);
    }
};

class SecretMessagePage : public PopupPage {
    static constexpr int buyButton = 4;

    void Draw() override
    {
        AnalyticsEvents::setUpFlurryAnalyticsEvent(FE_SECRET_MESSAGE_PAGE_SELECTED);
        Title(Message("secretmessageMess"));
        DrawMessage();
    }

    // Kept apart from Draw so that Answer can refresh the message and the button without reporting
    // another visit to the page.
    void DrawMessage()
    {
        Show(ui.secretmessageLabel).Says(FrontEnd::GetCurrentSecretMessage());
        // A complete message has no button, as nothing is left to buy. Premium players with words
        // still missing get neither the button nor the closing line.
        if (Player().allSecretWordsFound())
            Text(1, Message("messagecompleteMess")).Y(-270).Scale(0.8f).Fit(590);
        else if (!Player().Premium)
            Button(buyButton, Message("findsecretwordMess"), Cost(Player().costpersecretword)).Y(-295);
    }

    // The button's number is ignored, as the buy button is the only one that this page puts up.
    // The coins are tested here, before the question; Answer does not test them again.
    void Press(int) override
    {
        if (!CanAfford(Player().costpersecretword))
            return;
        // The question takes over from the button. DrawMessage brings the button back after the
        // answer if there is still a word to sell.
        Hide(Button(buyButton));
        AskToPay("buysecretmessagewordMess", Player().costpersecretword);
    }

    // The message is drawn again after either answer: a yes has a new word to show, and a no needs
    // the button back.
    void Answer(bool yes) override
    {
        HideQuestion();
        if (yes)
            BuyNextWord();
        DrawMessage();
    }

    // Sells the first word of the message, in story order, that the player has not found. Secret
    // words are numbered straight after the section words, so word 2 of the message is firstWord +
    // 2.
    void BuyNextWord()
    {
        constexpr int firstWord = MainSet::sectionWords;
        int next = 0;
        // The search stops at the last word without testing it, so it relies on the button being
        // offered only while a word is missing. With words 0 and 1 found and 2 not, next ends as
        // 2.
        while (next < MainSet::secretWords - 1 && Player().getHasPlayerFoundWord(firstWord + next))
            ++next;

        const std::string& word = TextDataCreator::comp().getStoryWordNoSpaces(next);
        Player().SetWordFound(firstWord + next, WordDirectionType::UNKNOWN, word, -1);
        // The word is already recorded as found, so achievements and quests that look it up will
        // count it.
        Achievements::comp().seeIfAchievement(word);
        Quests::comp().EventHappened(QuestType::FINDSECRETMESSAGEWORD);
        Player().SpendCoins(Player().costpersecretword);
        Words::comp().Refresh(); // the word may be in view
        // These texts come after both the word and the payment, so that they are written from the
        // new totals.
        Info::comp().UpDateProgressText();
        Info::comp().UpDateVCText();
        AnalyticsEvents::setUpFlurryAnalyticsEvent(FE_SECRET_WORD_BOUGHT);
    }
};

class StatisticsPage : public PopupPage {
    void Start() override { popup.Push(PROFILE_STATS); }

    void Draw() override
    {
        AnalyticsEvents::setUpFlurryAnalyticsEvent(FE_STATS_PAGE_SELECTED);
        const PuzzleSet set = PlayMode::comp().Current();
        Title(Message(set == PuzzleSet::Main ? "statsMess" : "progressMess"));
        // The last branch serves every set but Main and Kids. It counts one less than GoProgress,
        // so a GoProgress of 8 reads as 7 levels completed.
        if (set == PuzzleSet::Main)
            DrawMain();
        else if (set == PuzzleSet::Kids)
            DrawKids();
        else
            Tally(1, Message("levelscompletedMess"), Player().GoProgress - 1, QuickSet::levels);
    }

    void DrawMain()
    {
        const PlayerProgress& player = Player();
        // Whole division, so the level rises only when another full group's worth of quests is
        // beaten. It starts at 1, with none beaten.
        StatusLevel(player.GetNumberOfQuestsBeaten() / Quests::slots + 1);
        Tally(0, Message("wordsfoundMess"), player.GetNumberOfWordsFound(), MainSet::words);
        Tally(1, Message("sectionscompletedMess"), player.GetNumberOfSectionsCompleted(), MainSet::sections);
        Tally(2, Message("secretmessagewordsfoundMess"), player.GetNumberOfSecretWordsFound(), MainSet::secretWords);
        Tally(3, Message("trophiescollectedMess"), player.GetNumberOfTrophiesOwned(), MainSet::trophies);
        Tally(4, Message("questscompletedMess"), player.GetNumberOfQuestsBeaten(), Quests::slots * Quests::groups);
        Tally(5, Message("achievementsMess") + ":", player.getNumberOfAchievements(), Achievements::count);
        Statistic(6, Message("timespentingameMess"), player.getTimeString());
        Tally(7, Message("namesfoundMess"), player.NumberOfNamesFound, MainSet::names);
    }

    // Unlike the main set's level, this one starts at 0: 4 puzzles completed still give 0, and 12
    // give 2.
    void DrawKids()
    {
        constexpr int puzzlesPerLevel = 5;
        const int completed = Player().GetNumberOfSectionsCompleted();
        StatusLevel(completed / puzzlesPerLevel);
        Tally(0, Message("wordsfoundMess"), Player().GetNumberOfWordsFound(), KidsSet::words);
        Tally(1, Message("puzzlescompletedMess"), completed, KidsSet::sections);
    }

    // Writes the two numbers as a fraction, so 3 of 10 becomes 3/10.
    void Tally(int row, std::string_view label, int count, int total)
    {
        Statistic(row, label, fmt::format("{}/{}", count, total));
    }
};

class RecordBreakersPage : public PopupPage {
    static constexpr int namesPerPage = 50;
    static constexpr int namesPerLine = 3;
    // Whole division again, so the number of names should be a multiple of namesPerPage. Any left
    // over would fall on no page.
    static constexpr int pageCount = MainSet::names / namesPerPage;

    void Draw() override
    {
        Title(Message("recordbreakersMess"));
        SetUpRecordHoldersPage(1);
    }

    // A step beyond either end is clamped, which draws the first or last page again.
    void TurnPage(int step) override { SetUpRecordHoldersPage(std::clamp(recordbreakerspage + step, 1, pageCount)); }

    void SetUpRecordHoldersPage(int page)
    {
        recordbreakerspage = page;
        std::string names;
        for (int i = 0; i < namesPerPage; ++i) {
            // Pages count from 1 but names from 0, so page 2 begins at name 50.
            const int name = (page - 1) * namesPerPage + i;
            names += TextDataCreator::comp().getNameWord(name);
            // The last name of the whole roll gets no comma. Otherwise every third name on the
            // page ends its line, and the others are followed by spaces.
            if (name + 1 < MainSet::names)
                names += (i + 1) % namesPerLine == 0 ? ",\n" : ",  ";
        }
        Text(1, names).Y(258).Scale(0.35f).Spacing(0.86f).Fit(610);
        PageArrows(page, pageCount);
    }

    // Counts from 1. Draw sets it back to 1, so the roll opens at its beginning each time it is
    // drawn.
    int recordbreakerspage = 1;
};

} // namespace

void InstallProfilePages(Popup& popup)
{
    popup.Install<ProgressMenu>({PROFILE_MENU});
    popup.Install<SecretMessagePage>({PROFILE_SECRETMESSAGE});
    popup.Install<StatisticsPage>({PROFILE_STATS});
    popup.Install<RecordBreakersPage>({SETTINGS_RECORD_BREAKERS});
}

} // namespace qorn
