// The store: its menu, the packs of coins and of tokens, the specials, and the wait for the list of products.
#include "ads/analytics/AnalyticsEvents.h"
#include "popups/pages/Adverts.h"
#include "popups/pages/CountdownPage.h"
#include "popups/pages/Pages.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/FrontEnd.h"
#include "shell/glue/ServiceGlue.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;
using enum flurryEvent;
using enum ExchangeType;
using namespace Specials;

// What sets one department apart from another, so that the pages below can share their code. The
// bonus tests and Heap tell coins from everything else: any other type takes the tokens' branch,
// so callers must keep specials out of them.
struct Department {
    ExchangeType sells;
    popupid page;
    popupid waitingPage;
    std::string_view nameKey;
    flurryEvent visited;

    bool OnSale() const { return sells == Buy_Coins ? Player().CoinsOnSale : Player().TokensOnSale; }
    bool OnOffer() const { return sells == Buy_Coins ? Player().CoinsOnSpecialOffer : Player().TokensOnSpecialOffer; }
    bool HasBonus() const { return OnSale() || OnOffer(); }
    // An offer goes before a sale when both run. With neither running this still gives the sale
    // label, so callers ask HasBonus first.
    const std::string& BonusLabel() const { return Message(OnOffer() ? "specialofferMess" : "saleMess"); }

    // Which of a store box's pictures stands for a pack of that tier.
    int Heap(int tier) const
    {
        // Tiers 8 and up give 0, 5 to 7 give 1, 3 and 4 give 2, and lower ones 3. The tokens'
        // pictures follow the four for coins, so tokens of tier 6 use picture 4 + 1 = 5.
        const int size = tier >= 8 ? 0 : tier >= 5 ? 1 : tier >= 3 ? 2 : 3;
        return (sells == Buy_Coins ? 0 : 4) + size;
    }
};

constexpr Department coins{Buy_Coins, STORE_COINS, PRE_STORE_COINS, "coinsMess", FE_COINS_MENU_CLICKED};
constexpr Department tokens{Buy_Tokens, STORE_TOKENS, PRE_STORE_TOKENS, "tokensMess", FE_TOKENS_MENU_CLICKED};
constexpr Department specials{Buy_Special, STORE_SPECIALS, PRE_STORE_SPECIALS, "specialsMess",
                              FE_SPECIALS_MENU_CLICKED};
// The order is that of the menu's rows, and Press uses the button number as an index into it. The
// entries are pointers, so a department can be told by its address.
constexpr std::array departments{&coins, &tokens, &specials};

class StoreMenuPage : public CountdownPage {
    void Draw() override
    {
        constexpr int heapTier = 3;
        Report(FE_STORE_MENU_CLICKED);
        Title(Message("storeMess"));
        for (int row = 0; const Department* department : departments) {
            // The button's height is read back so that the heap and the sticker line up with its
            // row.
            const float y = Button(row, Message(department->nameKey))->localPositionY();
            if (department != &specials) {
                Edit(ui.storebox[row].control).At(0, y); // it stays hidden, and only carries the heap
                Show(ui.storebox[row].heap).Picture(department->Heap(heapTier)).At(190, 8).Scale(0.8f);
                if (department->HasBonus())
                    Sticker(ui.saleLabel[row], department->BonusLabel()).Y(y);
            }
            ++row;
        }
    }

    void Wait() override
    {
        const PlayerProgress& player = Player();
        const bool offer = player.IsSpecialOfferRunning();
        // Rows 0 and 1 are coins and tokens, the two that can carry a sticker, so both labels go
        // together with the countdown.
        if (!offer && !player.IsSaleRunning())
            return Hide(Text(2), Text(3), ui.saleLabel[0].control, ui.saleLabel[1].control);
        // The offer's time goes before the sale's when both run. The texts are rewritten only when
        // Ticked accepts the seconds left, not on each call.
        if (const int left = offer ? player.SpecialOfferSecondsLeft() : player.SaleSecondsLeft(); Ticked(left)) {
            Text(2, Message(offer ? "specialoffertimeremainingMess" : "saletimeremainingMess")).Y(-215);
            Text(3, PlayerProgress::makeatimestring(left)).Y(-265).Scale(0.6f);
        }
    }

    void Press(int button) override { popup.Push(departments.at(button)->page); }

    void BonusesChanged() override { popup.Redraw(); }
};

// Stands in for a department while the list of products is being fetched. It leaves by itself once
// popup.tryProductsAgain is set; the same flag makes MustWaitForProducts return false, so the
// department does not push this page again.
class WaitingPage : public PopupPage {
public:
    explicit WaitingPage(const Department& department) : department(department) {}

private:
    void Draw() override
    {
        Hide(ui.backButton);
        Title(Message(department.nameKey));
        Notice(Message("pleasewaitMess"));
    }

    void Wait() override
    {
        if (popup.tryProductsAgain)
            popup.StepBack();
    }

    // Held by reference, so the department must outlive the page. The constants above do.
    const Department& department;
};

// Fixes the order for a department: report the visit, set the title, then either wait for products
// or show the wares. Derived pages supply only DrawWares, and so need not deal with the waiting
// themselves.
class DepartmentPage : public PopupPage {
protected:
    explicit DepartmentPage(const Department& department) : department(department) {}

    virtual void DrawWares() = 0;

    static bool IsOpen() { return ServiceGlue::comp().doWeHaveOurProducts(); }

    // Gives an empty string when the store does not know the item, so a caller can join it to
    // other text without a check.
    static std::string PriceOf(const ExchangeData& item)
    {
        const IAP::Product* product = ServiceGlue::comp().FindProduct(item.itemID);
        return product ? product->formattedPrice : "";
    }

    const Department& department;

private:
    void Start() final { popup.Push(department.page); }

    void Draw() final
    {
        Report(department.visited);
        Title(Message(department.nameKey));
        // While waiting, no wares are drawn at all. They appear when the page is drawn again after
        // the wait.
        if (MustWaitForProducts())
            popup.Push(department.waitingPage);
        else
            DrawWares();
    }

    // A store that has no list yet is asked again, once for each time that the popup opens.
    bool MustWaitForProducts() const
    {
        ServiceGlue& store = ServiceGlue::comp();
        if (IsOpen() || popup.tryProductsAgain)
            return false;
        // A request already on its way is not sent a second time.
        if (store.requestProductsStatus != PRODUCTSStatus::PRODUCTS_GETTING_PRODUCTS)
            store.doRequestProducts();
        // The status is read again because the request may have changed it. If it is not fetching
        // now, there is nothing to wait for, and the wares are drawn as closed.
        return store.requestProductsStatus == PRODUCTSStatus::PRODUCTS_GETTING_PRODUCTS;
    }
};

class PacksPage : public DepartmentPage {
protected:
    using DepartmentPage::DepartmentPage;

    // These numbers lie above those of the packs, which count from 0, so Press can tell them
    // apart.
    enum Buttons { Watch = 5, Offerwall = 6 };

    void DrawPacks()
    {
        constexpr std::array<Vec2, 3> triangle{{{0, 140}, {-150, -110}, {150, -110}}};
        // Packs beyond the number of boxes are left out, so the index n stays inside ui.storebox.
        const int count = std::min<int>(Exchange::comp().HowMany(department.sells), ui.storebox.size());
        for (int n = 0; n < count; ++n) {
            // One pack takes the top of the triangle and three fill it. With an even count this
            // loop leaves the boxes where they stand. The triangle has three places, and at()
            // throws for a fourth.
            if (count % 2 == 1)
                ui.storebox[n].control->SetLocalPosition(triangle.at(n));
            DrawPack(n);
        }
    }

    bool OffersVideos() const
    {
        const Tuning& t = Player();
        // With all six priorities at 0 no videos are offered; one above 0 is enough to offer them.
        // A special offer hides the videos, while a sale does not.
        const int priorities = t.VungleRewardedAdsPriority + t.FlurryRewardedAdsPriority +
                               t.VelmoraRewardedAdsPriority + t.TapjoyRewardedAdsPriority +
                               t.ChartboostRewardedAdsPriority + t.AppLovinRewardedAdsPriority;
        return priorities > 0 && !department.OnOffer();
    }

    // Sets the text and returns the button for the caller to place.
    Placed<NuiButton> WatchButton(std::string_view key)
    {
        Edit(ui.watchAdvert.text).Says(Message(key)).Scale(0.37f).Wrap(250).Middle(3);
        return Show(ui.watchAdvert.control);
    }

private:
    void DrawPack(int n)
    {
        constexpr int bestValueTier = 10;
        const PopupControls::StoreBox& box = ui.storebox[n];
        const ExchangeData& pack = Exchange::comp().Pack(department.sells, n);
        // A pack of tier 1 gets no bonus, even while a sale or an offer is running.
        const bool bonus = pack.Tier() != 1 && department.HasBonus();
        // Kept for Press, so that the checkout is given the same amount that the player was shown.
        amountShown[n] = Exchange::comp().Grant(pack);

        Show(box.control).Locked(!IsOpen());
        // Both lines are hidden first, because DrawAmounts deals only with those that the pack
        // needs and is not called at all while the store is closed.
        Hide(box.strikethrough[0], box.strikethrough[1]);
        Edit(box.heap).Picture(department.Heap(pack.Tier())).Y(-8).Scale(0.8f);
        Edit(box.title).Says(Message(pack.name)).Fit(260).Middle(97);
        if (IsOpen()) {
            DrawAmounts(box, pack, bonus);
            // With a bonus the button carries the granted amount as well as the price, since the
            // amounts above it are then struck out.
            Edit(box.buy.text).Says(bonus ? Amount(amountShown[n]) + " " + PriceOf(pack) : PriceOf(pack));
        } else {
            Edit(box.line[0]).Says(Message("unabletoconnectMess")).X(0).Fit(260);
            Edit(box.buy.text).Says(Message("closedMess"));
        }
        Edit(box.buy.text).Scale(0.38f).Fit(240).Middle(3);

        const Vec2 at = box.control->localPosition();
        // A bonus goes before "best value" on a pack of tier 10. The label is placed relative to
        // the box: a box at (150, -110) has it at (62, -118).
        if (bonus || pack.Tier() == bestValueTier) {
            Sticker(ui.saleLabel[n], bonus ? department.BonusLabel() : Message("bestvalueMess"))
                .At(at.x - 88, at.y - 8)
                .Scale(0.92f);
            Edit(box.heap).X(40);
        }
    }

    // Each amount that a larger one supersedes is struck out.
    void DrawAmounts(const PopupControls::StoreBox& box, const ExchangeData& pack, bool bonus)
    {
        Edit(box.line[0]).Says(Amount(pack.baseamount)).Fit(126);
        if (pack.extrafree == 0) {
            Edit(box.line[0]).X(0);
            Show(box.strikethrough[0], bonus).X(0);
        } else {
            Edit(box.line[1]).Says(Amount(pack.baseamount + pack.extrafree)).Fit(126);
            Show(box.strikethrough[0]);
            Show(box.strikethrough[1], bonus);
        }
    }

    std::string Amount(int amount) const { return fmt::format("{} {}", amount, Message(department.nameKey)); }

    // Any number that is not one of the two named buttons is taken as a pack. The at() call throws
    // if it lies outside amountShown.
    void Press(int button) override
    {
        if (button == Watch)
            Adverts::RequestStoreVideo(department.sells == Buy_Tokens);
        else if (button == Offerwall)
            Adverts::ProcessTapjoyFreeTokensPressed();
        else
            popup.checkout.Purchase({department.sells, button, amountShown.at(button)});
    }

    // An offer or a sale that starts or ends under the page changes the amounts shown at once, and what it grants.
    void BonusesChanged() override { popup.Redraw(); }

    // Indexed by box and refilled at each drawing. DrawPack writes to it without a range check, so
    // it must have at least as many entries as there are store boxes.
    std::array<int, 4> amountShown{};
};

class CoinsPage : public PacksPage {
public:
    CoinsPage() : PacksPage(coins) {}

private:
    void DrawWares() override
    {
        DrawPacks();
        if (OffersVideos())
            WatchButton("watchadd100CoinsMess").X(0);
    }
};

class TokensPage : public PacksPage {
public:
    TokensPage() : PacksPage(tokens) {}

private:
    void DrawWares() override
    {
        DrawPacks();
        // Stored in a member, as WatchKey and Wait read it too. Both this and videosNeeded must be
        // set before WatchKey is called below.
        adbuttonisunlockable = Adverts::usingUnlockableAndInventoryAvailable();
        // An unlockable advert shows the button even when OffersVideos says no, so it can also
        // appear during a special offer.
        const bool watch = adbuttonisunlockable || OffersVideos();
        const bool offerwall = Player().TapjoyOn && !department.OnOffer();
        videosNeeded = VideosNeeded();
        // With both buttons shown, watching goes to 150 and the free tokens to -150. Either one
        // alone is centred at 0.
        if (watch)
            WatchButton(WatchKey()).X(offerwall ? 150 : 0);
        if (offerwall)
            Button(ui.freeTokens, Message("freetokensTJMess")).X(watch ? -150 : 0);
    }

    // With 5 needed and 2 watched, 3 are left.
    static int VideosNeeded() { return Player().AdvertsNeededToGetAToken - Player().AdvertsWatchedCount; }

    std::string WatchKey() const
    {
        if (adbuttonisunlockable)
            return "playaminigameMess";
        // Only counts from 1 to 5 have a message of their own: 3 gives "watchadd3FlurryIOSMess".
        // Any other count falls back to the message without a number.
        const bool counted = videosNeeded >= 1 && videosNeeded <= 5;
        return counted ? fmt::format("watchadd{}FlurryIOSMess", videosNeeded) : "watchaddFlurryIOSMess";
    }

    // A video that the back key left running may end under this page.
    void Wait() override
    {
        if (adbuttonisunlockable)
            Edit(ui.watchAdvert.control).Y(3 * Wave(15) - 296);
        else if (std::exchange(videosNeeded, VideosNeeded()) != videosNeeded && OffersVideos())
            WatchButton(WatchKey());
    }

    bool adbuttonisunlockable = false;
    int videosNeeded = 0; // for the next token
};

class SpecialsPage : public DepartmentPage {
public:
    SpecialsPage() : DepartmentPage(specials) {}

private:
    // Must lie past the restore button. Kids mode has one ware, so 0 buys, 1 would restore, and 2
    // reaches the last branch of Press.
    static constexpr int tryForFree = 2; // in kids mode

    // One on each button from 0. The button after them would restore purchases, but this platform does not show it.
    static std::span<const Special> Wares()
    {
        // The arrays are static because the returned span only points at them and would dangle if
        // they were local to the call.
        static constexpr std::array forKids{KidsPuzzles};
        static constexpr std::array forOthers{CoinDoubler, NoAdverts};
        return PlayMode::comp().kidsMode ? std::span<const Special>(forKids) : forOthers;
    }

    static bool IsOwned(Special special)
    {
        // The kids' puzzles count as owned once puzzle 3 is no longer locked.
        constexpr int firstPaidPuzzle = 3;
        switch (special) {
        case CoinDoubler: return Player().CoinDoubler;
        case NoAdverts: return Player().GetNoAdverts();
        default: return !Player().IsThisPuzzleLocked(firstPaidPuzzle);
        }
    }

    void DrawWares() override
    {
        const bool kids = PlayMode::comp().kidsMode;
        if (kids)
            DrawNoteForParents();
        // For others the rows stand at 130 and -30. The single row for kids goes to -230, below
        // the note for parents.
        for (int row = 0; row < std::ssize(Wares()); ++row)
            DrawSpecial(row, Wares()[row], kids ? -230 : 130 - 160 * static_cast<float>(row));
    }

    void DrawNoteForParents()
    {
        Title(Message("parentsMess"));
        Text(1, Message("wanttopopenkidsMess")).Y(250).Fit(590);
        // Points 1 to 5 go into texts 2 to 6, as text 1 holds the heading, and run from 188 down
        // to 28.
        for (int point = 1; point <= 5; ++point)
            Text(point + 1, Message(fmt::format("quick{}Mess", point)))
                .Y(228 - 40 * static_cast<float>(point))
                .Scale(0.375f)
                .Fit(590);
        // Offered from the start menu only, as its press goes to the kids' puzzle from there.
        if (Example::comp().gameStatus == GameStatus::START_MENU)
            Button(tryForFree, Message("tryforfreeMess")).Y(-95);
    }

    void DrawSpecial(int row, Special special, float y)
    {
        const ExchangeData& item = Exchange::comp().Pack(Buy_Special, special);
        // An owned special gets a plain row with no price, whether the store is open or not.
        if (IsOwned(special))
            return OwnedRow(row, Message(item.name), Message(item.name2), y);
        Button(row, Message(item.name), Message(IsOpen() ? item.name2 : "unabletoconnectMess")).Y(y).Locked(!IsOpen());
        Sticker(ui.priceLabel[row], IsOpen() ? Message("buyMess") + PriceOf(item) : Message("closedMess")).Y(y);
    }

    void Press(int button) override
    {
        // The meaning of a number depends on how many wares there are. For others 0 and 1 buy and
        // 2 restores; in kids mode 2 is the free try.
        if (button < std::ssize(Wares())) {
            popup.checkout.Purchase({Buy_Special, Wares()[button]});
        } else if (button == std::ssize(Wares())) {
            popup.checkout.Restore();
        } else {
            popup.Dismiss(PuzzleClock::Running);
            FrontEnd::comp().GotoKidsPuzzleFromMenu();
        }
    }
};

} // namespace

void InstallStorePages(Popup& popup)
{
    popup.Install<StoreMenuPage>({STORE_MENU});
    popup.Install<CoinsPage>({STORE_COINS});
    popup.Install<TokensPage>({STORE_TOKENS});
    popup.Install<SpecialsPage>({STORE_SPECIALS});
    // The waiting pages differ only in their department, so one class is installed three times.
    // Each keeps a reference to its constant.
    for (const Department* department : departments)
        popup.Install<WaitingPage>({department->waitingPage}, *department);
}

} // namespace qorn
