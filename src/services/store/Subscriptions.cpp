// The live store's knowledge of subscriptions. The shop sells none.
#include "engine/Engine.h"
#include "services/LogText.h"
#include "services/store/Receipt.h"
#include "services/store/VelmoraIAP.h"
#include "support/DateTimeExtensions.h"

#include <algorithm>

namespace qorn {
namespace {

using namespace std::chrono;

// From 29 February, the 28th.
UtcTime AYearAfter(UtcTime time)
{
    const sys_days day = floor<days>(time);
    const year_month_day date = year_month_day(day) + years(1);
    // From 29 February 2024 at 10:00, adding a year gives 29 February 2025, which is not a valid
    // date. The last day of that month, the 28th, is taken instead, and the 10 hours since
    // midnight are added back.
    return (date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last)) + (time - day);
}

std::string Text(const std::string& text)
{
    return text;
}

std::string Text(std::int64_t number)
{
    return std::to_string(number);
}

std::string Text(std::optional<bool> answer)
{
    // An unknown answer becomes an empty text, so that it does not read as a no.
    return answer ? std::string(TrueOrFalse(*answer)) : "";
}

std::string Text(UtcTime time)
{
    // The count since the epoch is carried over unchanged, with no shift of time zone, so the text
    // shows the time in UTC.
    return DateTimeExtensions::ToStringEnglishGB(DateTime::From(LocalTime(time.time_since_epoch())));
}

std::string Text(seconds span)
{
    return fmt::format("{}s", span.count());
}

} // namespace

void VelmoraIAP::NoteSubscription(const Purchasing::Product& product)
{
    // Updates known subscriptions only: an id that is not in the map is not added, and a product
    // without a receipt changes nothing.
    const auto entry = subscriptionDic.find(product.definition.id);
    if (entry == subscriptionDic.end() || product.receipt.empty())
        return;
    entry->second.subscriptionExpirationDate = AYearAfter(UtcClock());
    entry->second.transactionID = product.transactionId;
}

bool VelmoraIAP::HasHadFreeTrial(const std::string& id) const
{
    // The check has to come first, because at() throws for an id that the map does not hold.
    return IsSubscriptionProduct(id) && subscriptionDic.at(id).hasHadFreeTrial;
}

VelmoraIAP::SubscriptionStatus VelmoraIAP::GetSubscriptionState(const std::string& id) const
{
    if (!IsSubscriptionProduct(id))
        return {};

    const SubscriptionInfo& info = subscriptionDic.at(id);
    const std::optional<UtcTime>& expiry = info.subscriptionExpirationDate;
    // A date that is not known is handed out as UtcTime::min(), which callers must treat as a
    // marker and not as a real time.
    SubscriptionStatus status{.cancelled = info.cancelled,
                              .transactionID = info.transactionID,
                              .original_transactionID = info.original_transactionID,
                              .startDate = info.purchaseDate.value_or(UtcTime::min()),
                              .expiryDate = expiry.value_or(UtcTime::min())};
    // Needs both real dates, since a difference from the marker would mean nothing.
    if (info.purchaseDate && expiry)
        status.duration = *expiry - *info.purchaseDate;

    // A cancellation outweighs the dates, even when the expiry is still ahead. With neither a
    // cancellation nor an expiry, the state keeps its default.
    if (info.cancelled) {
        status.state = SubscriptionState::Cancelled;
    } else if (expiry) {
        // Counted in fractions of a day. An expiry 36 hours ago gives 1.5 and Expired; one 12
        // hours ahead gives -0.5, which is Active and is reported as 0 days since expiry. The
        // exact moment of expiry already counts as Expired.
        const double daysOver = duration<double, days::period>(UtcClock() - *expiry).count();
        status.isFreeTrial = info.isFreeTrialActive;
        status.daysSinceExpiry = std::max(daysOver, 0.0);
        status.state = daysOver < 0 ? SubscriptionState::Active : SubscriptionState::Expired;
    }
    return status;
}

std::optional<VelmoraIAP::SubscriptionInformation> VelmoraIAP::GetSubscriptionInformation(const std::string& id) const
{
    if (!serviceStarted)
        return std::nullopt;

    const std::span<const Purchasing::Product> products = sdk.Products();
    const auto product = std::ranges::find_if(products, [&](const auto& each) { return each.definition.id == id; });
    // The end check guards the uses of the iterator after it. The receipt is examined last, so
    // products of another type or without a receipt add nothing to the log.
    if (product == products.end() || product->definition.type != Purchasing::ProductType::Subscription ||
        product->receipt.empty() || !Receipt::DescribesSubscription(product->receipt))
        return std::nullopt;

    const std::map<std::string, std::string> prices = sdk.IntroductoryPrices();
    // Prices are looked up by the product's storeSpecificId, not by the id the caller gave. A
    // product without an entry is still described, with std::nullopt for its price.
    const auto price = prices.find(product->storeSpecificId);
    return {{sdk.Subscription(*product, price != prices.end() ? std::optional(price->second) : std::nullopt)}};
}

std::string VelmoraIAP::SubscriptionInformation::ToString() const
{
    std::string text = "[SubscriptionInformation";
    // The type of each value picks the Text overload, so a field of a new type may need an
    // overload of its own. Fields are appended in call order, and an unknown one leaves nothing
    // after its equals sign.
    const auto add = [&](std::string_view name, const auto& value) {
        text += fmt::format(" {}={}", name, Text(value));
    };
    add("productId", productId);
    add("purchaseDate", purchaseDate);
    add("expireDate", expireDate);
    add("isSubscribed", isSubscribed);
    add("isExpired", isExpired);
    add("isCancelled", isCancelled);
    add("isFreeTrial", isFreeTrial);
    add("isAutoRenewing", isAutoRenewing);
    add("remainingTime", remainingTime);
    add("isIntroductoryPricePeriod", isIntroductoryPricePeriod);
    add("introductoryPrice", introductoryPrice);
    add("introductoryPricePeriod", introductoryPricePeriod);
    add("introductoryPricePeriodCycles", introductoryPricePeriodCycles);
    add("cancelDate", cancelDate);
    add("freeTrialPeriod", freeTrialPeriod);
    add("freeTrialPeriodString", freeTrialPeriodString);
    add("skuDetails", skuDetails);
    add("subscriptionInfoJsonString", subscriptionInfoJsonString);
    add("subscriptionPeriod", subscriptionPeriod);
    return text + ']';
}

} // namespace qorn
