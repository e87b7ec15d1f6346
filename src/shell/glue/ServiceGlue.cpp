/*
 * Starts the store, cross-promotion and sharing work a second after the game is ready, and turns
 * the services' callbacks into fields that can be polled. Product, purchase and restore requests
 * share one pattern: the field is reset, the store is asked, and the answer fills in the result. A
 * refusal is known at once from the return value or the status. The product list has to arrive
 * before FindProduct can find anything, and a successful restore before didWeRestore can say yes.
 */
#include "shell/glue/ServiceGlue.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "popups/Popup.h"
#include "progress/Achievements.h"
#include "progress/Exchange.h"
#include "progress/PlayerProgress.h"
#include "services/gaming/SocialGaming.h"
#include "services/sharing/FacebookQorn.h"
#include "services/sharing/Twitter.h"
#include "services/store/IAPManager.h"
#include "services/store/VelmoraIAP.h"
#include "shell/RateThisApp.h"
#include "shell/glue/Main.h"

namespace qorn {
namespace {

using enum PRODUCTSStatus;
using enum CBStatus;

constexpr float secondsToSettle = 1; // before the services are troubled
constexpr int tokensForRating = 30;

} // namespace

void ServiceGlue::StartServices()
{
    // These tasks run side by side and wait for the same second, so none may count on another
    // having finished.
    StartTask(IAPInit());
    StartTask(CBandFAAInit());
    Listen(RateThisApp::comp().onRateNowOk, [] {
        // Rating pays 30 tokens, and the player is marked here as not to be asked again.
        Player().SetNoMoreRateThisApp();
        Player().GiveTokens(tokensForRating);
    });
    StartTask(FAABootStuff());
}

Task ServiceGlue::IAPInit()
{
    co_await Seconds(secondsToSettle);
    // A page may have asked during the wait, in which case this call returns without a second
    // request.
    doRequestProducts();
}

Task ServiceGlue::CBandFAAInit()
{
    using Common::MoreGames;
    co_await Seconds(secondsToSettle);

    CBMoreAppsStatus = CB_CACHE_NOTREADY;
    MoreGames::Load(Main::comp().MGconfig);
    Listen(MoreGames::comp().onLoadSucceeded, [this] { CBMoreAppsStatus = CB_CACHE_READY; });
    Listen(MoreGames::comp().onLoadFailed, [this] { CBMoreAppsStatus = CB_CACHE_FAIL; });
    Listen(MoreGames::comp().onClose, [this] {
        onShowingCBMoreAppsCompleted();
        // Lifts the hold on banners once the page is closed.
        Player().suppressbanners = false;
    });
}

Task ServiceGlue::FAABootStuff()
{
    co_await Seconds(secondsToSettle);
    userID = Host().device.UniqueIdentifier();
}

void ServiceGlue::doRequestProducts()
{
    // A store page may ask before the start-up does. The store would refuse a second request, and the answer to the
    // first would be lost with it.
    if (requestProductsStatus == PRODUCTS_GETTING_PRODUCTS || requestProductsStatus == PRODUCTS_SUCCESS)
        return;

    // A request that failed or was refused may be made again, and without this the ids would be
    // listed twice.
    productIds.clear();
    for (const ExchangeData& pack : Exchange::comp().exchangedata)
        productIds.push_back(pack.itemID);
    // There may be no live store object, and then the specials are left unregistered. Where there
    // is one, they are registered before the request goes out.
    if (VelmoraIAP* live = VelmoraIAP::instance())
        for (const std::string_view special : {IAP::coinDoublerId, IAP::removeAdsId, IAP::kidsPuzzlesId})
            live->SetNonConsumableId(special);

    // Set before the request, so that an answer given within the call is not overwritten. A
    // refusal puts back PRODUCTS_KICK_FAIL, which lets a later call try again.
    requestProductsStatus = PRODUCTS_GETTING_PRODUCTS;
    const auto answer = [this](bool success, const auto&, const auto& list) { OnRequestCompleted(success, list); };
    if (!IAPManager::system().Request(productIds, answer))
        requestProductsStatus = PRODUCTS_KICK_FAIL;
}

void ServiceGlue::OnRequestCompleted(bool success, const IAP::ProductList& products)
{
    Popup::comp().tryProductsAgain = true;
    // A failure leaves allProducts as it was, but doWeHaveOurProducts then says no.
    requestProductsStatus = success ? PRODUCTS_SUCCESS : PRODUCTS_FAIL;
    if (success)
        allProducts = products;
}

// The pointer leads into allProducts and holds only until the next successful request replaces
// that list.
const IAP::Product* ServiceGlue::FindProduct(std::string_view id) const
{
    const auto found = std::ranges::find(allProducts, id, &IAP::Product::id);
    return found != allProducts.end() ? &*found : nullptr;
}

bool ServiceGlue::BeginPurchase(const IAP::Product& product, PurchaseAnswer answered)
{
    // The store is handed this copy, so the purchase does not hang on the caller's product, which
    // may be an entry of allProducts.
    iapproduct = product;
    // Lowered before the store is asked; afterwards it could wipe an answer that came within the
    // call.
    requestPurchaseOK = false;
    return IAPManager::system().Purchase(
        iapproduct, [this, answered = std::move(answered)](IAP::PurchaseResult result, const auto&,
                                                           const std::optional<IAP::Transaction>& transaction) {
            // The caller grants first and the flag rises second, so a popup that sees
            // requestPurchaseOK finds the goods already handed over.
            answered(result, transaction);
            OnPurchaseCompleted(result);
        });
}

void ServiceGlue::OnPurchaseCompleted(IAP::PurchaseResult result)
{
    // Means that the store has answered, not that the purchase went through; the result tells
    // that.
    requestPurchaseOK = true;
    requestPurchaseResult = result;
}

bool ServiceGlue::BeginRestore()
{
    requestRestoreOK = false;
    return IAPManager::system().Restore(
        [this](bool success, const auto&, const auto& list) { OnRestoreCompleted(success, list); });
}

void ServiceGlue::OnRestoreCompleted(bool success, const IAP::TransactionList& transactions)
{
    requestRestoreOK = true;
    requestRestoreResult = success;
    // A failed restore keeps the list from the last good one, and didWeRestore goes on answering
    // from it. Check requestRestoreResult to learn how the latest went.
    if (success)
        allTransactions = transactions;
}

bool ServiceGlue::didWeRestore(std::string_view itemID) const
{
    return std::ranges::find(allTransactions, itemID, &IAP::Transaction::productId) != allTransactions.end();
}

void ServiceGlue::RemoveBannerAd()
{
    // Marks the banner as not to be had, even if none was showing; RemoveAmazonAds then does
    // nothing.
    FAABottomBannerStatus = CB_CACHE_FAIL;
    RemoveAmazonAds();
}

void ServiceGlue::GameCenterReportManager()
{
    const auto& perCent = Achievements::comp().getAchievementPerCent();
    // The percentages and the platform ids are paired by position, so both lists must keep the
    // same order, and there must be an id for each percentage.
    for (std::size_t i = 0; i < perCent.size(); ++i)
        SocialGamingManager::system().ReportAchievement(Achievements::platformIds[i], static_cast<float>(perCent[i]));
}

void ServiceGlue::FetchSharePicture(std::string_view section)
{
    FacebookQorn& sharing = FacebookQorn::comp();
    // Section "J9" gives "J9.png". The name is kept in the sharing component and has to be set
    // before the address is built from it below.
    sharing.solvedPuzzlePictureName = fmt::format("{}.png", section);
    StartTask(Twitter::comp().getPuzzleImageBytes(sharing.PictureAddress(sharing.solvedPuzzlePictureName)));
}

} // namespace qorn
