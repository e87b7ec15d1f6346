// Reading the store's receipts. One is JSON whose "Payload" is a text of further JSON, and so on inwards.
// A malformed receipt is only ever short of something: nothing here throws.
#pragma once

#include <string>

namespace qorn::Receipt {

struct GooglePayload {
    std::string json; // the signed purchase data
    std::string signature;
};

GooglePayload ReadPayload(std::string_view receipt);

// Whether the service can work out a subscription's details from it. Logs what is missing.
bool DescribesSubscription(std::string_view receipt);

} // namespace qorn::Receipt
