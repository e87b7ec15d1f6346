// News of a beaten quest. When it was the last of its group, the old quests give way to the new ones, the player's
// rank rises, and Continue leads to the group's reward.
#include "ads/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "popups/OwedRewards.h"
#include "popups/pages/Pages.h"
#include "popups/pages/QuestPanel.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "shell/Sfx.h"

namespace qorn {
namespace {

// Moments on the popup's timer, which runs half as fast again on this page.
constexpr float oldQuestsGo = 4;
constexpr float newQuestsCome = 5;
constexpr float oldRankGoes = 8;
constexpr float newRankComes = 9;
// At a pace of 1.5, this moment comes after about 7.3 real seconds.
constexpr float continueAfterChange = 11;
constexpr float continueOtherwise = 1;
constexpr float stagger = 0.5f;
constexpr double timerPace = 1.5;

constexpr int heading = 3;

// Draw decides once whether the group changes, and Wait then plays the change by the timer.
// ChangeQuests and ChangeRank share one pattern: fade the old out, swap the contents once, fade
// the new in.
class QuestBeatenPage : public QuestPanel {
    void Draw() override
    {
        popup.popupTimer.SetPace(timerPace);
        Report(flurryEvent::FE_QUEST_BEATEN);
        Sfx::Play("fanfare1");

        // One word can beat two quests. Only the first of its two popups finds the reward still owed.
        const Quests& quests = Quests::comp();
        gBeatenGroup = OwedRewards::comp().Next(OwedRewards::Source::QuestGroup) != nullptr;
        // Starts from the owed reward and is cleared by any beaten slot in the current group. The
        // change is thus played only when the group now current is untouched.
        changesGroup = gBeatenGroup;
        for (int slot = 0; slot < slots; ++slot)
            changesGroup &= !quests.hasPlayerBeatenQuestInSlot(slot);
        // The page can be drawn more than once, so the flags are reset or the swaps would not
        // happen again.
        showsNewQuests = showsNewRank = false;

        Hide(ui.xButton);
        Title(Message("questbeatenMess"));
        // The beaten quest is already in the count, so the rank to start from is one lower when
        // the group changes.
        StatusLevel(changesGroup ? Rank() - 1 : Rank());
        Text(heading, Message("currentquestsMess")).Y(112).Scale(0.45f);
        for (int slot = 0; slot < slots; ++slot)
            ShowQuest(slot, changesGroup);
        HoldOrOfferSkipping(false);
    }

    static int Rank() { return Player().GetNumberOfQuestsBeaten() / slots + 1; }

    void Wait() override
    {
        const float continueComes = changesGroup ? continueAfterChange : continueOtherwise;
        const bool settled = HasPassed(continueComes + 1);

        NuiButton* beaten = ui.quest[Player().LastQuestBeaten % slots].control;
        // The beaten quest flashes until the page settles. ChangeQuests must run after this, since
        // it sets the same colour to steady once the old quests begin to go.
        beaten->SetLockedColour(beaten->upColour().WithAlpha(settled ? 1 : Flash()));
        if (changesGroup) {
            ChangeQuests();
            ChangeRank();
        }
        // While the question about skipping is open, the panel must stay as AskToSkip left it.
        // Going on would bring Continue back and allow skipping again.
        if (IsAsking())
            return;
        FadeInContinue(continueComes, -300);
        HoldOrOfferSkipping(settled);
    }

    // The second label of an unbeaten quest offers the skip, so it stays hidden until skipping is
    // allowed. Beaten quests are locked and keep theirs.
    void HoldOrOfferSkipping(bool offered)
    {
        AllowSkipping(offered);
        for (const PopupControls::MenuButton& quest : ui.quest)
            quest.label2->SetHidden(!offered && !quest.control->locked());
    }

    // Falls from 1 to 0 in a quarter of a timer second: from 4, it is a half at 4.125 and nothing
    // at 4.25.
    float FadeOut(float from) const
    {
        ComesAt(from);
        return 1 - std::clamp(4 * (PageSeconds() - from), 0.f, 1.f);
    }

    void ChangeQuests()
    {
        if (!HasPassed(oldQuestsGo))
            return;
        // The exchange lets the swap happen once, though Wait comes back here again and again.
        // Without lastGroup, ShowQuest now writes the new group.
        if (HasPassed(newQuestsCome) && !std::exchange(showsNewQuests, true)) {
            Text(heading, Message("newquestsMess"));
            for (int slot = 0; slot < slots; ++slot)
                ShowQuest(slot);
        }
        Edit(Text(heading)).Alpha(showsNewQuests ? FadeIn(newQuestsCome) : FadeOut(oldQuestsGo));
        float comes = newQuestsCome;
        for (const PopupControls::MenuButton& quest : ui.quest) {
            // The step is added before use, so the heading comes at 5 and the quests follow at
            // 5.5, 6 and so on. The old ones all go together.
            const float alpha = showsNewQuests ? FadeIn(comes += stagger) : FadeOut(oldQuestsGo);
            Edit(quest.control).Alpha(alpha)->SetLockedColour(quest.control->upColour());
            Edit(quest.label).Alpha(alpha);
            Edit(quest.label2).Alpha(alpha);
        }
    }

    // Works like ChangeQuests but later, with the new level half a timer second behind its
    // heading.
    void ChangeRank()
    {
        if (HasPassed(newRankComes) && !std::exchange(showsNewRank, true)) {
            StatusLevel(Rank());
            ui.statsPanel.heading->SetText(Message("newlevelMess"));
        }
        Edit(ui.statsPanel.heading).Alpha(showsNewRank ? FadeIn(newRankComes) : FadeOut(oldRankGoes));
        Edit(ui.statsPanel.level).Alpha(showsNewRank ? FadeIn(newRankComes + stagger) : FadeOut(oldRankGoes));
    }

    // The reward page is pushed on top of this one. With no reward waiting, the popup goes and the
    // puzzle clock runs on.
    void Press(int) override
    {
        if (gBeatenGroup)
            popup.Push(popupid::SHOW_QUEST_REWARD);
        else
            popup.Dismiss(PuzzleClock::Running);
    }

    bool gBeatenGroup = false; // a group's reward is waiting
    bool changesGroup = false; // and a fresh group is there to introduce
    bool showsNewQuests = false;
    bool showsNewRank = false;
};

} // namespace

void InstallQuestBeatenPage(Popup& popup)
{
    popup.Install<QuestBeatenPage>({popupid::QUEST_BEATEN});
}

} // namespace qorn
