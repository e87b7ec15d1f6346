// The list of current quests, and the panel that it shares with the news of a beaten one.
#include "ads/analytics/AnalyticsEvents.h"
#include "popups/pages/Pages.h"
#include "popups/pages/QuestPanel.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "shell/hud/Info.h"

namespace qorn {

// Shows the quests of a group and lets the player pay to skip one. A click on a quest leads to
// AskToSkip, which clears the panel for the question; Answer puts the panel back and, on a yes
// that can be paid for, calls Skip. The chosen slot and the state of Continue are kept in members
// between question and answer. The click handlers hold this panel's address, so it must stay where
// it was built.
QuestPanel::QuestPanel()
{
    for (int slot = 0; slot < slots; ++slot)
        OnClick(ui.quest[slot].control, [this, slot] { AskToSkip(slot); });
}

// With lastGroup set, the quests come from the group just finished and all count as beaten,
// whatever the current group's slots say.
void QuestPanel::ShowQuest(int slot, bool lastGroup)
{
    constexpr float width = 590;
    const Quests& quests = Quests::comp();
    const PopupControls::MenuButton& quest = ui.quest.at(slot);
    const bool beaten = lastGroup || quests.hasPlayerBeatenQuestInSlot(slot);
    const std::string status = beaten ? Message("completeMess") : GetSkipQuestString();
    const Colour colour = beaten ? PopupColours::done : Colours::white;

    Show(quest.control).Locked(beaten);
    // An unbeaten quest has no status for a Premium player, so its name moves from 20 down to 2.
    Edit(quest.label)
        .Says(quests.findNameofValidQuestforSlotNum(slot, false, lastGroup))
        .Scale(0.4f)
        .Fit(width)
        .Middle(status.empty() ? 2 : 20)
        .Tint(colour);
    Edit(quest.label2).Says(status).Tint(colour);
}

// Skipping is never open to Premium players, whatever the caller asks for.
void QuestPanel::AllowSkipping(bool allowed)
{
    for (const PopupControls::MenuButton& quest : ui.quest)
        quest.control->SetDisabled(!allowed || Player().Premium);
}

std::string QuestPanel::GetSkipQuestString()
{
    return Player().Premium ? "" : Message("skipMess") + Coins(Player().CostPerQuest);
}

void QuestPanel::AskToSkip(int slot)
{
    questtoskip = slot;
    // Has to be read before the button is hidden, so that Answer brings Continue back only where
    // it was showing.
    hadContinue = !Button(0)->hidden();
    Hide(Button(0));
    // Only the quest in question stays on show beside the question.
    for (int other = 0; other < slots; ++other)
        Show(ui.quest[other].control, other == slot);
    AllowSkipping(false);
    AskToPay("skipthisquestforMess", Player().CostPerQuest);
}

// The panel is put back before the answer is acted on, so a no, or too few coins, leaves it ready
// for another choice.
void QuestPanel::Answer(bool yes)
{
    HideQuestion();
    Show(Button(0), hadContinue);
    for (const PopupControls::MenuButton& quest : ui.quest)
        Show(quest.control);
    AllowSkipping(true);
    if (yes && CanAfford(Player().CostPerQuest))
        Skip();
}

void QuestPanel::Skip()
{
    const int group = Quests::comp().findFirstNonCompleteQuestGroup();
    // Quests are numbered group after group, so slot 1 of group 2 is quest 2 * slots + 1.
    const int quest = group * slots + questtoskip;
    // A group equal to the number of groups means that none is left. Either test ends the skip
    // before any coins are spent.
    if (group == Quests::groups || Player().IsQuestBeaten(quest))
        return;
    Quests::comp().SetQuestBeaten(quest);
    popup.Dismiss(PuzzleClock::Running);
    Player().SpendCoins(Player().CostPerQuest);
    // These follow the payment and the beaten quest, so both texts are written from the new
    // figures.
    Info::comp().UpDateProgressText();
    Info::comp().UpDateVCText();
    AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_QUEST_BOUGHT);
}

namespace {

class QuestsPage : public QuestPanel {
    void Draw() override
    {
        AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_QUESTS_PAGE_SELECTED);
        Title(Message("questsMess"));
        StatusLevel(Player().GetNumberOfQuestsBeaten() / slots + 1);
        Text(1, Message("currentquestsMess")).Y(112).Scale(0.45f);
        for (int slot = 0; slot < slots; ++slot)
            ShowQuest(slot);
        // Here skipping is open from the start, while the news of a beaten quest holds it back
        // until its show is over.
        AllowSkipping(true);
    }
};

} // namespace

void InstallQuestPages(Popup& popup)
{
    popup.Install<QuestsPage>({popupid::QUESTS_MENU});
}

} // namespace qorn
