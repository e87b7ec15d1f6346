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
constexpr std::size_t settledKept = 50;

// False when it was settled before.
bool Settle(const IAP::Transaction& transaction)
{
    if (transaction.transactionId.empty())
        return true;

    const std::string stored = Prefs().GetString(settledKey);
    std::vector<std::string_view> ids = Split(stored, "\n", EmptyPieces::Drop);
    if (std::ranges::find(ids, transaction.transactionId) != ids.end())
        return false;

    ids.insert(ids.begin(), transaction.transactionId);
    ids.resize(std::min(ids.size(), settledKept));
    Prefs().SetString(settledKey, fmt::format("{}", fmt::join(ids, "\n")));
    return true;
}

// The page that waits for a purchase grants it in the frame after the store's answer.
Task SettleOnceGranted(IAP::Transaction transaction)
{
    co_await NextFrame();
    Settle(transaction);
}

// Saved at once, so that the grant and its settlement reach storage together.
void GrantPack(const ExchangeData& pack)
{
    PlayerProgress& player = Player();
    const int amount = Exchange::comp().Grant(pack);
    if (pack.type == Exchange::Buy_Coins) {
        player.SetCoins(player.Coins + amount);
        player.LogCoinsPurchase(amount);
    } else {
        player.SetTokens(player.Tokens + amount);
        player.LogTokensPurchase(amount);
    }
    player.AddtolifetimeIAPvalue(pack.Tier());
    player.ForcePrefsSave();
    player.SaveProgress();
}

void OpenKidsPuzzles()
{
    const PlayMode::Scoped kids(PuzzleSet::Kids);
    for (int puzzle = 0; puzzle < KidsSet::sections; ++puzzle)
        Player().OpenMiniPuzzle(puzzle);
    Player().SaveProgress();
}

} // namespace

void GoogleIAPHelper::Awake()
{
    IAPSystem& store = IAPManager::system();
    Listen(store.OnOtherTransactionEvent, std::bind_front(&GoogleIAPHelper::OnRestorePurchases, this));
    Listen(store.onPurchase, [this](IAP::PurchaseResult, const std::string&, const auto& transaction) {
        if (transaction)
            StartTask(SettleOnceGranted(*transaction));
    });
}

void GoogleIAPHelper::OnRestorePurchases(const IAP::Transaction& transaction)
{
    LogInfo("[IAP] Restoring {}", transaction.productId);
    const ExchangeData& pack = Exchange::comp().Product(transaction.productId);
    if (pack.type == Exchange::Buy_Coins || pack.type == Exchange::Buy_Tokens) {
        if (Settle(transaction))
            GrantPack(pack);
        return;
    }

    GrantSpecial(transaction.productId);
    if (transaction.productId == IAP::kidsPuzzlesId)
        LogInfo("Amazon IAB OnItemDataRequestFinished restored kids puzzle {}", KidsSet::sections);
}

void GoogleIAPHelper::GrantSpecial(std::string_view productId)
{
    if (productId == IAP::coinDoublerId) {
        Player().SetCoinDoubler();
    } else if (productId == IAP::removeAdsId) {
        Player().SetNoAdverts();
        ServiceGlue::comp().RemoveBannerAd();
    } else if (productId == IAP::kidsPuzzlesId) {
        OpenKidsPuzzles();
        Grid::comp().SetMapModeIconTextures();
    }
}

} // namespace qorn
