// The trophy cabinet: fifteen sets of three, a page for one set, and the offer to buy a missing trophy.
#include "ads/analytics/AnalyticsEvents.h"
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "popups/pages/TrophyDisplay.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Sfx.h"

namespace qorn {
namespace {

using enum popupid;
using TrophySet = PopupControls::TrophySet;

constexpr int perSet = PopupControls::trophiesPerSet;

// Names are looked up by trophy, so the set's first one stands for it: set 4 asks for trophy 12.
const std::string& SetName(int set)
{
    return TextDataCreator::comp().GetTrophyCollectionName(set * perSet);
}

class CabinetPage : public PopupPage {
public:
    CabinetPage()
    {
        // The set is captured by value, since each handler runs long after the loop variable is
        // gone.
        for (int set = 0; set < std::ssize(ui.trophySet); ++set)
            OnClick(ui.trophySet[set].button, [this, set] { gotoThisTrophySet(set); });
    }

private:
    void Draw() override
    {
        AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_TROPHIES_PAGE_SELECTED);
        Title(Message("trophiesMess"));
        for (int set = 0; set < std::ssize(ui.trophySet); ++set) {
            const TrophySet& shelf = ui.trophySet[set];
            Show(shelf.button);
            Edit(shelf.title).Says(SetName(set)).Fit(175).Middle(37);
            for (int place = 0; place < perSet; ++place) {
                // Trophies are numbered straight through the sets: place 2 of set 4 is trophy 14.
                const bool owned = Player().GetDoesPlayerOwnTrophy(set * perSet + place);
                Edit(shelf.trophy[place]).Picture(owned ? TrophySet::Small : TrophySet::Locked);
                // ShowTrophy lights the glow and sets the large picture on these same controls, so
                // the cabinet puts both back.
                Hide(shelf.glow[place]);
            }
        }
    }

    void gotoThisTrophySet(int set)
    {
        Sfx::Play("select");
        // Must be set before the push, because TrophySetPage works out its title and trophies from
        // it.
        popup.whichTrophySet = set;
        popup.Push(SHOW_TROPHY);
    }
};

class BuyTrophyPage : public PopupPage {
public:
    // Set by TrophySetPage before it opens this page. Press relies on it and does not check it.
    int trophytobuy = 0;

private:
    void Draw() override
    {
        Title(Message("findtrophyMess"));
        // Only a picture here. TrophySetPage binds its presses to this same control, so it is
        // disabled.
        Show(ui.circleButton[0]).At(0, 120)->SetDisabled(true);
        Text(1, Cost(Player().costpertrophy)).Y(-10).Scale(0.65f);
        Button(1, Message("okMess")).Y(-190);
    }

    void Press(int) override
    {
        // When the coins do not suffice, the trophy stays unowned and the page stays open.
        if (!CanAfford(Player().costpertrophy))
            return;
        // Ownership is stored before stepping back, so the set page finds the trophy owned when it
        // is drawn again.
        Player().SetPlayerOwnsTrophy(trophytobuy);
        popup.StepBack();
        Player().SpendCoins(Player().costpertrophy);
        AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_BOUGHT_TROPHY);
        Quests::comp().EventHappened(QuestType::FINDATROPHY);
        // Has to follow SetPlayerOwnsTrophy, as the check looks for all three trophies of the set.
        seeIfSetSpecialBackgroundFlag();
    }
};

class TrophySetPage : public PopupPage {
public:
    // Keeps a reference to the shop page to tell it which trophy is wanted, so the shop must
    // outlive this page.
    explicit TrophySetPage(BuyTrophyPage& shop) : shop(shop)
    {
        for (int place = 0; place < perSet; ++place)
            OnClick(ui.circleButton[place], [this, place] { CircleAction(place); });
    }

private:
    static constexpr std::array<Vec2, perSet> places{{{-160, 135}, {160, 135}, {0, -150}}};

    int TrophyAt(int place) const { return popup.whichTrophySet * perSet + place; }

    void Draw() override
    {
        // The flag is cleared as it is read, so the celebration shows for one drawing and the next
        // one hides it again.
        Show(ui.specialbackground, std::exchange(popup.setSpecialBackgroundFlag, false));
        Title(SetName(popup.whichTrophySet));
        for (int place = 0; place < perSet; ++place) {
            const int trophy = TrophyAt(place);
            const Vec2 at = places[place];
            const bool owned = Player().GetDoesPlayerOwnTrophy(trophy);
            // A missing trophy shows a button that leads to the shop. For Premium players it is
            // disabled, so they cannot buy one here.
            if (owned)
                ShowTrophy(ui, trophy, at);
            else
                Show(ui.circleButton[place]).At(at.x, at.y)->SetDisabled(Player().Premium);
            Text(place + 1, owned ? TextDataCreator::comp().getTrophyWordToPrint(trophy) : "???")
                .At(at.x, at.y - 105)
                .Tint({0.8f, 0, 0.1f})
                .Fit(290);
        }
    }

    void CircleAction(int place)
    {
        Sfx::Play("select");
        // The shop must know the trophy before it opens, or it would sell the one chosen last.
        shop.trophytobuy = TrophyAt(place);
        popup.Push(BUY_TROPHY);
    }

    BuyTrophyPage& shop;
};

} // namespace

void ShowTrophy(PopupControls& ui, int trophy, Vec2 position)
{
    // Trophy 22 is place 1 of set 7, and the last, 44, is place 2 of set 14. The at() call throws
    // for a set that does not exist.
    const TrophySet& set = ui.trophySet.at(trophy / perSet);
    Edit(set.button).At(0, 0);
    Show(set.glow[trophy % perSet]).At(position.x, position.y - 4);
    Show(set.trophy[trophy % perSet]).At(position.x, position.y).Picture(TrophySet::Large);
}

void seeIfSetSpecialBackgroundFlag()
{
    // Whole-number division finds the first trophy of the set: 22 gives 21, so 21 to 23 are
    // checked. One missing trophy leaves the flag as it was.
    const int first = Player().LastTrophyFound / perSet * perSet;
    for (int trophy = first; trophy < first + perSet; ++trophy)
        if (!Player().GetDoesPlayerOwnTrophy(trophy))
            return;
    Popup::comp().setSpecialBackgroundFlag = true;
}

void InstallTrophyPages(Popup& popup)
{
    popup.Install<CabinetPage>({PROFILE_TROPHIES});
    // The shop is installed first because the set page's constructor needs the reference that this
    // gives back.
    popup.Install<TrophySetPage>({SHOW_TROPHY}, popup.Install<BuyTrophyPage>({BUY_TROPHY}));
}

} // namespace qorn
