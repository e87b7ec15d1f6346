// The offers behind the HUD's two power-up buttons: a hint, and the mystery words spelt out.
#include "ads/analytics/AnalyticsEvents.h"
#include "board/Grid.h"
#include "board/Words.h"
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/PlayMode.h"
#include "shell/hud/Info.h"

namespace qorn {
namespace {

// Puts an offer before the player and carries it out if the answer is Ok. The derived page draws
// itself through Offer, with its own messages and price; Press then sends Ok to Accept and closes
// on the other button. Accept tests the player's coins before it changes anything, so a refusal
// leaves the offer as it was drawn. The reveal stays open to list its answers, while the hint
// dismisses the popup.
class PowerUpOffer : public PopupPage {
protected:
    enum Buttons { Cancel, Ok };
    // These numbers are text slots. RevealPage lists its answers from slot 2 on, and so uses both
    // of them again.
    enum Texts { Price = 2, Pitch = 3 };

    void Offer(std::string_view titleKey, std::string_view pitchKey, std::string_view price)
    {
        Title(Message(titleKey));
        Text(Pitch, Message(pitchKey)).Scale(0.55f).Middle(180);
        Text(Price, price).Scale(0.8f).Fit(590).Middle(45);
        Button(Ok, Message("okMess")).Y(-110);
        Button(Cancel, Message("cancelMess")).Y(-250);
    }

    // Press does nothing after this call, so each page must see to the payment and to what becomes
    // of the popup by itself.
    virtual void Accept() = 0;

private:
    void Press(int button) override
    {
        if (button == Ok)
            Accept();
        else
            Close(PuzzleClock::Running);
    }
};

class RevealPage : public PowerUpOffer {
    void Draw() override { Offer("mysterywordsMess", "revealmysteryMess", Cost(Player().costpermysteryreveal)); }

    void Accept() override
    {
        if (!CanAfford(Player().costpermysteryreveal))
            return;
        // This has to come before ListAnswers, which writes its first two rows into the Price and
        // Pitch slots. Hidden afterwards, those rows would vanish with the offer.
        Hide(Button(Ok), Button(Cancel), Text(Price), Text(Pitch));
        ListAnswers();
        Player().SpendCoins(Player().costpermysteryreveal);
        Player().SetUsedMysteryReveal(Grid::comp().CurrentSection());
        Words::comp().colorWordLabels();
        Quests::comp().EventHappened(QuestType::USEGOLDENFRAME);
    }

    // Rows stand 70 apart from 140 downwards, so the fourth is at -70. They fill text slots 2 to
    // 5.
    void ListAnswers()
    {
        constexpr int mostRows = 4;
        for (int row = 0; const ListedWord& word : Words::comp().wordList) {
            // A skipped word uses up no row, so the list has no gaps. Once four rows are filled,
            // the remaining words are passed over.
            if (!word.displaydiffflag || word.locked || row == mostRows)
                continue;
            const float y = 140 - 70 * static_cast<float>(row);
            Text(2 + row++, word.displaywordStr + " = " + word.wordStr()).Y(y).Scale(0.575f).Fit(590);
        }
    }
};

class HintPage : public PowerUpOffer {
    void Draw() override
    {
        Offer("usehintMess", PlayMode::comp().goMode ? "presshintgoMess" : "presshintMess", PriceText());
    }

    // The order of the tests matters: Premium comes first, so such a player sees the penalty even
    // on the first puzzle. The free hint is announced only outside go mode.
    static std::string PriceText()
    {
        if (Player().Premium)
            return Message("penaltyMess");
        if (!PlayMode::comp().goMode && !Player().HasPlayerBeatenFirstPuzzle())
            return Message("costMess") + " " + Message("freeMess");
        return Cost(Player().getcostperhint());
    }

    void Accept() override
    {
        // Premium players are quoted a penalty in place of a price, so their coins are not tested.
        if (!Player().Premium && !CanAfford(Player().getcostperhint()))
            return;
        (PlayMode::comp().goMode ? Player().ShowGoHintPopup : Player().ShowHintPopup) = true;
        // The event is sent from the callback, so it is counted when InitiateHint runs that, not
        // when Ok is pressed.
        Info::comp().InitiateHint([] { AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_USED_HINT); });
        popup.Dismiss(PuzzleClock::Running);
    }
};

} // namespace

void InstallPowerUpPages(Popup& popup)
{
    popup.Install<RevealPage>({popupid::REVEAL_MYSTERY_WORDS});
    popup.Install<HintPage>({popupid::USE_HINT});
}

} // namespace qorn
