/*
 * Turns a delivered store transaction into coins, tokens or an owned special, and saves the
 * result. Deliveries from the store's event arrive through OnRestorePurchases, and other callers
 * can use Grant directly, so both go by the same path. Grant looks the product up in Exchange:
 * packs pass through Settle, which remembers transaction ids in the preferences, and specials go
 * to GrantSpecial unchecked. Promise has to run before the delivery to have an effect, because
 * GrantPack reads the promised amount and deletes it.
 */
#include "shell/glue/GoogleIAPHelper.h"

#include "board/Grid.h"
#include "engine/Engine.h"
#include "progress/Exchange.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "services/store/IAPManager.h"
#include "shell/glue/ServiceGlue.h"
#include "support/TextUtils.h"

#include <fmt/format.h>

namespace qorn {
namespace {

// The ids of the latest transactions, one a line. A store that never heard that one was completed delivers it again.
constexpr std::string_view settledKey = "SettledTransactions";
// A transaction pushed off the list by 50 newer ones would count as new if it came again.
constexpr std::size_t settledKept = 50;

// False when it was settled before.
bool Settle(const IAP::Transaction& transaction)
{
    // Without an id there is nothing to compare or remember, so such a transaction counts as new
    // whenever it comes.
    if (transaction.transactionId.empty())
        return true;

    // The pieces in ids are views into this string, so it has to stay alive and unchanged until
    // they are joined again below.
    const std::string stored = Prefs().GetString(settledKey);
    std::vector<std::string_view> ids = Split(stored, "\n", EmptyPieces::Drop);
    if (std::ranges::find(ids, transaction.transactionId) != ids.end())
        return false;

    // The newest id goes to the front, so the cut below drops the oldest. With 50 stored, the
    // insert makes 51 and the last one falls off; with 3 stored, min keeps all 4.
    ids.insert(ids.begin(), transaction.transactionId);
    ids.resize(std::min(ids.size(), settledKept));
    Prefs().SetString(settledKey, fmt::format("{}", fmt::join(ids, "\n")));
    return true;
}

std::string PromiseKey(std::string_view productId)
{
    return fmt::format("PromisedAmount.{}", productId);
}

void GrantPack(const ExchangeData& pack)
{
    const std::string promise = PromiseKey(pack.itemID);
    // A stored promise wins over what the pack grants now. If 500 was promised and the offer has
    // since fallen to 250, this pays 500; with no promise it pays 250. The clamp bounds the amount
    // paid, not the player's new total.
    const int amount = std::clamp(Prefs().GetInt(promise, Exchange::comp().Grant(pack)), 0, PlayerRecord::maxCount);
    // Used up by this delivery. Left in place, it would also set the price of a later delivery
    // that no purchase had promised.
    Prefs().DeleteKey(promise);

    PlayerProgress& player = Player();
    if (pack.type == Exchange::Buy_Coins) {
        player.SetCoins(player.Coins + amount);
        player.LogCoinsPurchase(amount);
    } else {
        player.SetTokens(player.Tokens + amount);
        player.LogTokensPurchase(amount);
    }
    player.AddtolifetimeIAPvalue(pack.Tier());
}

// The store delivers the kids puzzles again at every start; only one still locked is news for analytics.
void OpenKidsPuzzles()
{
    // Has to live through the whole function, so that the lock checks and the opening below ask
    // about the kids set.
    const PlayMode::Scoped kids(PuzzleSet::Kids);
    for (int puzzle = 0; puzzle < KidsSet::sections; ++puzzle)
        if (Player().IsThisPuzzleLocked(puzzle))
            Player().OpenMiniPuzzle(puzzle);
    Player().SaveProgress();
}

} // namespace

void GoogleIAPHelper::Awake()
{
    Listen(IAPManager::system().OnOtherTransactionEvent, std::bind_front(&GoogleIAPHelper::OnRestorePurchases, this));
}

void GoogleIAPHelper::OnRestorePurchases(const IAP::Transaction& transaction)
{
    LogInfo("[IAP] Restoring {}", transaction.productId);
    Grant(transaction);
    if (transaction.productId == IAP::kidsPuzzlesId)
        LogInfo("Amazon IAB OnItemDataRequestFinished restored kids puzzle {}", KidsSet::sections);
}

void GoogleIAPHelper::Promise(std::string_view productId, int amount)
{
    Prefs().SetInt(PromiseKey(productId), amount);
}

void GoogleIAPHelper::Withdraw(std::string_view productId)
{
    Prefs().DeleteKey(PromiseKey(productId));
}

void GoogleIAPHelper::Grant(const IAP::Transaction& transaction)
{
    const ExchangeData& item = Exchange::comp().Product(transaction.productId);
    // Specials may be granted twice without harm, so they skip Settle. A pack adds to a count, so
    // a repeated transaction must stop there.
    if (item.type != Exchange::Buy_Coins && item.type != Exchange::Buy_Tokens)
        GrantSpecial(transaction.productId);
    else if (Settle(transaction))
        GrantPack(item);
    // Reached even when Settle turned the transaction down, so a repeated delivery saves too.
    Player().ForcePrefsSave();
    Player().SaveProgress();
}

void GoogleIAPHelper::GrantSpecial(std::string_view productId)
{
    if (productId == IAP::coinDoublerId) {
        Player().SetCoinDoubler();
    } else if (productId == IAP::removeAdsId) {
        // Set before the banner goes, because RefreshAllAmazonAds reads it to decide whether to
        // load another.
        Player().SetNoAdverts();
        ServiceGlue::comp().RemoveBannerAd();
    } else if (productId == IAP::kidsPuzzlesId) {
        OpenKidsPuzzles();
        Grid::comp().SetMapModeIconTextures();
    }
}

} // namespace qorn
