// Between the outside services and the screens. The services answer when they please; the glue keeps each answer in
// a field, which the popup that is waiting for it looks at every frame. It also holds the services' part of the
// game's start-up.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "services/store/IAP.h"

namespace qorn {

enum class PRODUCTSStatus {
    PRODUCTS_KICK_FAIL, // not asked for, or the store refused to be asked
    PRODUCTS_GETTING_PRODUCTS,
    PRODUCTS_FAIL,
    PRODUCTS_SUCCESS,
};

enum class CBStatus { CB_CACHE_NOTREADY, CB_CACHE_READY, CB_CACHE_FAIL };

class ServiceGlue : public Component, public Single<ServiceGlue> {
public:
    ServiceGlue() : Component(Stage::Never) {}

    // Once the player's record is loaded and the screens are built.
    void StartServices();

    // The store.

    void doRequestProducts();
    bool doWeHaveOurProducts() const { return requestProductsStatus == PRODUCTSStatus::PRODUCTS_SUCCESS; }

    // Null when the store does not sell it.
    const IAP::Product* FindProduct(std::string_view id) const;

    // False when the store refuses. Otherwise requestPurchaseOK, or requestRestoreOK, is false until it has answered.
    // Granting what was bought is up to the caller: `answered` is called within the store's answer, with what it
    // delivered, if anything.
    using PurchaseAnswer = std::function<void(IAP::PurchaseResult, const std::optional<IAP::Transaction>&)>;
    bool BeginPurchase(const IAP::Product& product, PurchaseAnswer answered);
    bool BeginRestore();
    bool didWeRestore(std::string_view itemID) const;

    void OnRequestCompleted(bool success, const IAP::ProductList& products);
    void OnPurchaseCompleted(IAP::PurchaseResult result);
    void OnRestoreCompleted(bool success, const IAP::TransactionList& transactions);

    std::vector<std::string> productIds;
    PRODUCTSStatus requestProductsStatus = PRODUCTSStatus::PRODUCTS_KICK_FAIL;
    IAP::ProductList allProducts;
    IAP::Product iapproduct; // of the purchase now running, or the last
    bool requestPurchaseOK = false;
    IAP::PurchaseResult requestPurchaseResult = IAP::PurchaseResult::Failed;
    bool requestRestoreOK = false;
    bool requestRestoreResult = false;
    IAP::TransactionList allTransactions;

    // Adverts and cross-promotion. Whoever waits for a flag clears it first.

    void RemoveBannerAd();
    void onShowingCBMainInterstitialCompleted() { showingCBMainInterstitialCompletedFlag = true; }
    void onShowingCBMoreAppsCompleted() { showingCBMoreAppsCompletedFlag = true; }

    bool showingFAAFullscreenCompletedFlag = false; // the rewarded video has ended
    bool showingCBMainInterstitialCompletedFlag = false;
    bool showingCBMoreAppsCompletedFlag = false;
    CBStatus CBMoreAppsStatus = CBStatus::CB_CACHE_NOTREADY;
    CBStatus FAABottomBannerStatus = CBStatus::CB_CACHE_NOTREADY;

    // Game services and sharing.

    void GameCenterReportManager();

    // Takes a section's name, such as "J9".
    void FetchSharePicture(std::string_view section);

    std::string userID;

    // The dormant networks. The game calls none of these.

    Task RefreshAmazonAds();
    void RefreshAllAmazonAds();
    void RemoveAmazonAds();
    void LoadAndShowAmazonBanner();
    void startCBMainInterstitialCache();
    void startCBVideoFetchCache();
    void OnCBCacheInterstitialCompleted(bool success, const std::string& location);
    void OnCBCacheVideoInterstitialCompleted(bool success, const std::string& location);
    void OnCBCacheMoreAppsCompleted(bool success);
    void OnCBShowVideoInterstitialCompleted();

    CBStatus CBMainInterstitialStatus = CBStatus::CB_CACHE_NOTREADY;
    CBStatus FAAFullscreenRewardStatus = CBStatus::CB_CACHE_NOTREADY;
    bool showingCBVideoCompletedFlag = false;
    bool showingCBVideoSucess = false;

private:
    Task IAPInit();
    Task CBandFAAInit();
    Task FAABootStuff();
};

} // namespace qorn
