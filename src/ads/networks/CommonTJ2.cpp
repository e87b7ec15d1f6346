/*
 * Puts the offerwall SDK behind the TJSystem calls. InitCR waits for a consent decision and then
 * connects; until that succeeds, requests, shows, spends and balance enquiries answer false. An
 * operation that waits for an answer sets its flag, keeps its action if it has one, and calls the
 * SDK. The answer clears the flag, runs the action and then raises the signal, so the action can
 * already start the next operation of that kind.
 */
#include "ads/networks/CommonTJ2.h"

#include "ads/networks/Completion.h"
#include "ads/privacy/PrivacyConfig.h"
#include "platform/Log.h"

namespace qorn {

Task CommonTJ2::InitCR()
{
    // A denied consent ends this wait too. Only an empty userConsent, meaning that SetUserConsent
    // has not been called, holds the connection back.
    while (!userConsent)
        co_await RealSeconds(1);
    if (Common::Modules::PrivacyConfig::IsMadeUpLocation() && !sdk.IsStandIn()) {
        LogError("TJ: not connected, since the country is made up and the network is real");
        co_return;
    }
    co_await NextFrame();
    // The listener goes in before Connect, so that no event of the new connection finds it unset.
    sdk.SetListener(this);
    sdk.Connect(config->appId, [this](bool connected) { isInitialised = connected; });
    sdk.SetDebugEnabled(false);
}

void CommonTJ2::SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGDPR)
{
    // Without a consent value the SDK is told nothing, subjectToGDPR included, yet userConsent is
    // now set and InitCR can go on.
    if (!consent) {
        userConsent = UserConsent::ConsentNotRequired;
        return;
    }
    userConsent = *consent ? UserConsent::ConsentGiven : UserConsent::ConsentDenied;
    if (subjectToGDPR)
        sdk.SetSubjectToGdpr(*subjectToGDPR);
    sdk.SetUserConsent(*consent ? "1" : "0");
}

// Gives null both for a name that was never requested and for one whose placement could not be
// created, so callers need a single check.
OfferwallSdk::Placement* CommonTJ2::Find(std::string_view name) const
{
    const auto* entry = placements.Find(name);
    return entry ? *entry : nullptr;
}

bool CommonTJ2::IsPlacementAvailable(std::string_view name) const
{
    const OfferwallSdk::Placement* placement = Find(name);
    // Content that was loaded earlier does not count while the SDK is disconnected.
    return IsReady() && placement && placement->IsContentReady();
}

bool CommonTJ2::RequestPlacement(std::string_view name, RequestAction action)
{
    // Content that is already there refuses the request as well, so false does not mean that the
    // placement is unavailable.
    if (!IsReady() || isRequestingPlacement || IsPlacementAvailable(name))
        return false;
    // The reference points into the map, so a created placement is kept and reused by later
    // requests. If creation gives null, the entry stays null and the next request tries again.
    OfferwallSdk::Placement*& placement = placements[name];
    if (!placement)
        placement = sdk.CreatePlacement(std::string(name));
    if (!placement)
        return false;

    // The state is complete before RequestContent, so an answer given from inside that call would
    // still be matched to this request.
    isRequestingPlacement = true;
    placementBeingRequested = name;
    requestAction = std::move(action);
    placement->RequestContent();
    return true;
}

bool CommonTJ2::ShowPlacement(std::string_view name, ShowAction action)
{
    if (isShowingPlacement || !IsPlacementAvailable(name))
        return false;
    isShowingPlacement = true;
    placementBeingShown = name;
    showAction = std::move(action);
    // Find cannot give null here, since IsPlacementAvailable has just checked the same entry.
    Find(name)->ShowContent();
    return true;
}

// The SDK reports on every placement, not only those that are waited for.
void CommonTJ2::OnPlacementEvent(OfferwallSdk::PlacementEvent event, const std::string& name)
{
    using enum OfferwallSdk::PlacementEvent;
    if (event == ContentDismissed) {
        if (isShowingPlacement && name == placementBeingShown)
            SHOW_PLACEMENT_END();
    } else if (isRequestingPlacement && name == placementBeingRequested) {
        // RequestPlacement stored this entry before it set the flag, so Find has a pointer to
        // give.
        const OfferwallSdk::Placement& placement = *Find(name);
        // Success can take two steps. RequestSucceeded with content available keeps the request
        // open until ContentReady ends it; RequestSucceeded without content ends it with false.
        const bool contentIsOnItsWay = event == RequestSucceeded && placement.IsContentAvailable();
        if (!contentIsOnItsWay)
            REQUEST_PLACEMENT_END(event == ContentReady && placement.IsContentReady());
    }
}

void CommonTJ2::REQUEST_PLACEMENT_END(bool success)
{
    // The name is moved out before the action runs, because the action may call RequestPlacement
    // and fill the member again. The local copy keeps the signal on the placement that was
    // answered.
    const std::string name = std::exchange(placementBeingRequested, {});
    isRequestingPlacement = false;
    Complete(requestAction, success, name);
    if (success)
        onPlacementBecameAvailable(name);
}

void CommonTJ2::SHOW_PLACEMENT_END()
{
    const std::string name = std::exchange(placementBeingShown, {});
    isShowingPlacement = false;
    Complete(showAction, name);
    onPlacementClosed(name);
}

void CommonTJ2::OnPurchaseRequest(const std::string& name, const std::string& productId)
{
    OnPurchaseRequestEvent(name, productId);
}

bool CommonTJ2::RequestCurrencyBalance(BalanceAction action)
{
    // A balance read while it is being spent would be paid out twice.
    if (!IsReady() || isRequestingCurrencyBalance || isSpendingCurrency)
        return false;
    isRequestingCurrencyBalance = true;
    sdk.GetCurrencyBalance([this, action = std::move(action)](const std::optional<OfferwallSdk::Balance>& answer) {
        // Without an answer a default Balance fills in, so currency and amount mean something only
        // when the success value is true.
        const auto [currency, amount] = answer.value_or(OfferwallSdk::Balance{});
        isRequestingCurrencyBalance = false;
        if (action)
            action(answer.has_value(), currency, amount);
        onCurrencyBalanceReceived(answer.has_value(), currency, amount);
    });
    return true;
}

bool CommonTJ2::SpendCurrency(int amount)
{
    if (!IsReady() || isSpendingCurrency)
        return false;
    // While this is set, RequestCurrencyBalance refuses too. It is cleared before onCurrencySpent,
    // so a handler can ask for the new balance at once.
    isSpendingCurrency = true;
    sdk.SpendCurrency(amount, [this](const std::optional<OfferwallSdk::Balance>& answer) {
        isSpendingCurrency = false;
        onCurrencySpent(answer.has_value());
    });
    return true;
}

bool CommonTJ2::ActionComplete(const std::string& action)
{
    if (!IsReady())
        return false;
    // The true below says that the action was handed to the SDK, not that the SDK accepted it.
    sdk.ActionComplete(action);
    return true;
}

void CommonTJ2::TrackPurchaseInGooglePlayStore(const std::string& skuDetails, const std::string& purchaseData,
                                               const std::string& dataSignature, const std::string& campaignId)
{
    // A purchase reported while the SDK is not ready is dropped, not kept for later.
    if (IsReady())
        sdk.TrackGooglePlayPurchase(skuDetails, purchaseData, dataSignature, campaignId);
}

void CommonTJ2::TrackPurchaseInAppleAppStore(const std::string& productId, const std::string& currencyCode,
                                             double productPrice, const std::string& transactionId,
                                             const std::string& campaignId)
{
    if (IsReady())
        sdk.TrackAppStorePurchase(productId, currencyCode, productPrice, transactionId, campaignId);
}

} // namespace qorn
