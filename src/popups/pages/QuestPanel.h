// The three current quests, and the offer to skip one for coins. The list of quests and the news of a beaten one
// both build on it.
#pragma once

#include "popups/PopupPage.h"

namespace qorn {

class QuestPanel : public PopupPage {
public:
    static constexpr int slots = 3;

    void Answer(bool yes) override;

protected:
    QuestPanel();

    // Shows a slot's button: green and locked when its quest is beaten, else with the offer to skip it.
    // `lastGroup` shows the group just finished in place of the current one.
    void ShowQuest(int slot, bool lastGroup = false);

    // Whether the open quests can be pressed. In the Premium edition they never can.
    void AllowSkipping(bool allowed);

    // While the question is up, the other quests and button 0 are hidden. Text 2 is the question.
    bool IsAsking() const { return !ui.yes.control->hidden(); }

    static std::string GetSkipQuestString();

private:
    void AskToSkip(int slot);
    void Skip();

    int questtoskip = 0;
    bool hadContinue = false;
};

} // namespace qorn
