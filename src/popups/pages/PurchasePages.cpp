// A purchase or a restore, from the wait for the store's answer to the page that tells of it.
#include "ads/analytics/AnalyticsEvents.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "progress/PlayerProgress.h"
#include "shell/Example.h"
#include "shell/glue/GoogleIAPHelper.h"
#include "shell/glue/ServiceGlue.h"
#include "shell/hud/Info.h"
#include "support/AndroidUtils.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;
using enum flurryEvent;
using enum ExchangeType;
using namespace Specials;

// Takes an order to the store and shows how it went. Purchase and Restore push a waiting page
// before they ask the store; that page watches ServiceGlue and gives way to the page for the
// outcome. For a purchase the goods travel apart from the pages: TakeAnswer grants or withdraws
// them, while the pages only report. A restore has no such callback, so RestoringPage grants the
// specials itself. The pages share the popup's one Checkout, which holds the order and the list of
// restored items.
struct Route {
    popupid processing;
    popupid success;
};

Route RouteOf(ExchangeType kind)
{
    switch (kind) {
    case Buy_Coins: return {PURCHASE_COINS_PROCESSING, PURCHASE_COINS_SUCCESS};
    case Buy_Tokens: return {PURCHASE_TOKENS_PROCESSING, PURCHASE_TOKENS_SUCCESS};
    default: return {PURCHASE_SPECIALS_PROCESSING, PURCHASE_SPECIALS_SUCCESS};
    }
}

// The titles and the word list take up the room that the banner had.
void RefitBoard()
{
    // The start menu has no board in play to refit.
    if (Example::comp().gameStatus == GameStatus::START_MENU)
        return;
    Titles::comp().updateGridTitles();
    Words::comp().updateWordLabels();
}

void TakeDelivery(const Checkout::Order& order, const IAP::Transaction& transaction)
{
    PlayerProgress& player = Player();
    // Only specials are added to the lifetime value here, and the kids' puzzles are left out even
    // of those.
    if (order.kind == Buy_Special && order.pack != Specials::KidsPuzzles)
        player.AddtolifetimeIAPvalue(order.Item().Tier());
    GoogleIAPHelper::Grant(transaction);

    if (order.kind == Buy_Coins) {
        // This must follow Grant, so that the figure on show is taken from the balance with the
        // new coins in it.
        player.coinsshowing = player.Coins;
        Info::comp().UpDateVCText();
    } else if (order.kind == Buy_Special && order.pack == NoAdverts) {
        RefitBoard();
    }
}

// The transaction decides, not the result: if there is one it is delivered. Without one, any
// result but success withdraws the item, and a success leaves things as they stand.
void TakeAnswer(const Checkout::Order& order, IAP::PurchaseResult result,
                const std::optional<IAP::Transaction>& transaction)
{
    if (transaction)
        TakeDelivery(order, *transaction);
    else if (result != IAP::PurchaseResult::Succeeded)
        GoogleIAPHelper::Withdraw(order.Item().itemID);
}

// Amazon's store has screens of its own for the wait and for bad news.
bool StoreSpeaksForItself()
{
    return AndroidUtils::comp().isAmazonBuild;
}

class CheckoutPage : public PopupPage {
protected:
    // The back and close buttons are hidden so that the player cannot use them to leave while the
    // store is still at work.
    void DrawWait(std::string_view key)
    {
        Hide(ui.backButton, ui.xButton);
        if (!StoreSpeaksForItself())
            Notice(Message(key));
    }

    // A reference to the popup's own checkout, so what Purchase stores is what these pages read.
    Checkout& checkout = popup.checkout;
};

class PurchasingPage : public CheckoutPage {
    void Draw() override { DrawWait("purchasingitemMess"); }

    // Asks again at each call until the store has answered. The wait is replaced, not covered, so
    // that going back from the outcome does not return to it.
    void Wait() override
    {
        const ServiceGlue& store = ServiceGlue::comp();
        if (!store.requestPurchaseOK)
            return;
        switch (store.requestPurchaseResult) {
        case IAP::PurchaseResult::Cancelled: return popup.ReplaceTop(PURCHASE_CANCELLED);
        case IAP::PurchaseResult::Failed: return popup.ReplaceTop(PURCHASE_FAIL);
        // The order's kind picks the page, as it did for the wait in Purchase.
        case IAP::PurchaseResult::Succeeded: return popup.ReplaceTop(RouteOf(checkout.order.kind).success);
        }
    }
};

class PurchasedPage : public CheckoutPage {
    void Draw() override
    {
        const Checkout::Order& order = checkout.order;
        ReportPurchase(order);

        // A special is described by its second name, coins and tokens by the amount ordered.
        const std::string detail = order.kind == Buy_Special  ? Message(order.Item().name2)
                                   : order.kind == Buy_Tokens ? Tokens(order.amount)
                                                              : Coins(order.amount);
        Text(1, Message("youpurchasedMess")).Y(210).Scale(0.6f);
        OwnedRow(0, Message(order.Item().name), detail, 30);
        if (order.kind == Buy_Special)
            Hide(ui.backButton);
    }

    void ReportPurchase(const Checkout::Order& order)
    {
        const auto report = [this](flurryEvent event, std::string name) {
            Report(event);
            popup.PurchaseID = std::move(name);
        };
        // Packs count from 0, but the coins' events and names count from 1. Pack 0 is therefore
        // TokensPack0 among the tokens and CoinsPack1 among the coins.
        if (order.kind == Buy_Tokens)
            report(FE_TOKENS_PURCHASED_ITEM0 + order.pack, fmt::format("TokensPack{}", order.pack));
        else if (order.kind == Buy_Coins)
            report(FE_COINS_PURCHASED_ITEM1 + order.pack, fmt::format("CoinsPack{}", order.pack + 1));
        else if (order.pack == CoinDoubler)
            report(FE_COINDOUBLER_PURCHASED, "CoinDoubler");
        else if (order.pack == NoAdverts)
            report(FE_REMOVEADS_PURCHASED, "RemoveAds");
        // Sent for every kind of order. For a special other than the coin doubler and the advert
        // removal it is the only event.
        Report(FE_PURCHASE_MADE);
    }
};

class RestoringPage : public CheckoutPage {
    void Draw() override { DrawWait("purchasingrestoreMess"); }

    void Wait() override
    {
        const ServiceGlue& store = ServiceGlue::comp();
        if (!store.requestRestoreOK)
            return;
        if (!store.requestRestoreResult)
            return popup.ReplaceTop(PURCHASE_RESTORE_FAIL);

        popup.ReplaceTop(PURCHASE_RESTORE_SUCCESS);
        // Emptied first, or a second restore would list the earlier items again.
        checkout.restored.clear();
        for (int special = 0; special < specialCount; ++special) {
            const std::string& id = Exchange::comp().Pack(Buy_Special, special).itemID;
            // The store is asked about each special in turn. The index is kept rather than the id,
            // since RestoredPage looks the item up by its index.
            if (store.didWeRestore(id)) {
                GoogleIAPHelper::GrantSpecial(id);
                checkout.restored.push_back(special);
            }
        }
        // One save after the loop covers all that was granted in it.
        Player().ForcePrefsSave();
        if (store.didWeRestore(IAP::removeAdsId))
            RefitBoard();
    }
};

class RestoredPage : public CheckoutPage {
    void Draw() override
    {
        // A restore can succeed and still find nothing, which calls for a notice and not for the
        // failure page.
        if (checkout.restored.empty())
            return Notice(Message("nopurchasestorestoreMess"));
        Text(1, Message("yourestoredMess")).Y(210).Scale(0.6f);
        for (int row = 0; row < std::ssize(checkout.restored); ++row) {
            const ExchangeData& item = Exchange::comp().Pack(Buy_Special, checkout.restored[row]);
            // Rows are 122 apart: 50, -72, -194 and so on.
            OwnedRow(row, Message(item.name), Message(item.name2), 50 - 122 * static_cast<float>(row));
        }
    }
};

class BadNewsPage : public PopupPage {
public:
    explicit BadNewsPage(std::string_view key) : key(key) {}

private:
    // Where the store has given the news itself, this page steps aside at once. It counts in
    // PageCount, so more than 1 means there is a page beneath to go back to; otherwise the
    // specials take its place.
    void Draw() override
    {
        if (!StoreSpeaksForItself())
            Notice(Message(key));
        else if (popup.PageCount() > 1)
            popup.processBackButtonPress();
        else
            popup.ReplaceTop(STORE_SPECIALS);
    }

    // A view that does not own its text, so the key must outlive the page. The string literals
    // given at installation do.
    std::string_view key;
};

} // namespace

void Checkout::Purchase(Order wanted)
{
    // Stored before the push, because the pages that follow read the order from here.
    order = wanted;
    // If the popup refuses the page, nothing is promised and the store is not asked.
    if (!Popup::comp().Push(RouteOf(order.kind).processing))
        return;
    // Only coins and tokens have an amount to put on record, and it is there before the store can
    // answer.
    if (order.kind != Buy_Special)
        GoogleIAPHelper::Promise(order.Item().itemID, order.amount);

    ServiceGlue& store = ServiceGlue::comp();
    const IAP::Product* product = store.FindProduct(order.Item().itemID);
    // bind_front keeps its own copy of the order, so the answer still belongs to this purchase
    // even if another order is stored meanwhile. An unknown product and a purchase that cannot
    // begin end in the same way.
    if (!product || !store.BeginPurchase(*product, std::bind_front(TakeAnswer, order))) {
        GoogleIAPHelper::Withdraw(order.Item().itemID);
        Popup::comp().ReplaceTop(PURCHASE_FAIL);
    }
}

// The restore begins only if the waiting page was accepted. The failure page then replaces that
// page if the store could not begin.
void Checkout::Restore()
{
    if (Popup::comp().Push(PURCHASE_RESTORE_PROCESSING) && !ServiceGlue::comp().BeginRestore())
        Popup::comp().ReplaceTop(PURCHASE_RESTORE_FAIL);
}

void InstallPurchasePages(Popup& popup)
{
    popup.Install<PurchasingPage>(
        {PURCHASE_TOKENS_PROCESSING, PURCHASE_COINS_PROCESSING, PURCHASE_SPECIALS_PROCESSING});
    popup.Install<PurchasedPage>({PURCHASE_TOKENS_SUCCESS, PURCHASE_COINS_SUCCESS, PURCHASE_SPECIALS_SUCCESS});
    popup.Install<RestoringPage>({PURCHASE_RESTORE_PROCESSING});
    popup.Install<RestoredPage>({PURCHASE_RESTORE_SUCCESS});
    popup.Install<BadNewsPage>({PURCHASE_FAIL}, "purchasefailedMess");
    popup.Install<BadNewsPage>({PURCHASE_CANCELLED}, "purchasecancelledMess");
    popup.Install<BadNewsPage>({PURCHASE_RESTORE_FAIL}, "restorefailedMess");
}

} // namespace qorn
