/*
 * Reads fields out of nested JSON receipts and decides whether one can describe a subscription.
 * Parse makes null of malformed text and TextOf makes an empty text of a missing member, so each
 * layer can be passed to the next unchecked.
 */
#include "services/store/Receipt.h"

#include "support/Json.h"

namespace qorn::Receipt {
namespace {

// Null for a text that is no JSON.
Json Parse(std::string_view text)
{
    try {
        return ParseJson(text);
    } catch (const JsonError&) {
        return {};
    }
}

std::string TextOf(const Json& object, const char* member)
{
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// The result is false in every case, which lets a caller log and refuse in one return.
bool Lacking(std::string_view detail = {})
{
    LogInfo("The product receipt does not contain enough information{}", detail);
    return false;
}

bool GooglePayloadDescribesSubscription(const Json& payload)
{
    if (!payload.contains("json"))
        return Lacking(", the 'json' field is missing");

    const Json purchase = Parse(TextOf(payload, "json"));
    if (!purchase.contains("developerPayload"))
        return Lacking(", the 'developerPayload' field is missing");

    const Json terms = Parse(TextOf(purchase, "developerPayload"));
    if (!terms.contains("is_free_trial") || !terms.contains("has_introductory_price_trial"))
        return Lacking(", the product is not purchased using 1.19 or later");
    return true;
}

} // namespace

GooglePayload ReadPayload(std::string_view receipt)
{
    // A "Payload" text of {"json":"A","signature":"B"} gives the pair A and B.
    const Json payload = Parse(TextOf(Parse(receipt), "Payload"));
    return {TextOf(payload, "json"), TextOf(payload, "signature")};
}

bool DescribesSubscription(std::string_view receipt)
{
    const Json wrapper = Parse(receipt);
    if (!wrapper.contains("Store") || !wrapper.contains("Payload"))
        return Lacking();
    // A null payload is refused without a log line, unlike a missing one.
    if (wrapper["Payload"].is_null())
        return false;

    const std::string store = TextOf(wrapper, "Store");
    if (store == "GooglePlay")
        return GooglePayloadDescribesSubscription(Parse(TextOf(wrapper, "Payload")));
    // For these three stores the presence of a payload is enough, and its contents are not looked
    // at. An unknown store name is refused.
    return store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore";
}

} // namespace qorn::Receipt
