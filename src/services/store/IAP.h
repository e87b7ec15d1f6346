// The store's plain records.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorn::IAP {

enum class PurchaseResult { Succeeded, Failed, Cancelled };

struct Product {
    std::string id;
    std::string title;
    std::string description;
    std::string price; // a decimal number
    std::string currencySymbol;
    std::string currencyCode;
    std::string formattedPrice; // for the store pages
    std::optional<bool> isConsumable;
    bool hasReceipt = false; // it is owned
    bool isNonConsumable = false;
    bool isSubscription = false;
};

struct Transaction {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    std::string purchaseData; // the signed part of the receipt
    std::string signature;
    int quantity = 0;
};

using ProductList = std::vector<Product>;
using TransactionList = std::vector<Transaction>;

// The three products that are bought once and kept.
inline constexpr std::string_view coinDoublerId = "qorn.iap.special.coindoubler";
inline constexpr std::string_view removeAdsId = "qorn.iap.special.removeads";
inline constexpr std::string_view kidsPuzzlesId = "qorn.iap.special.kidspuzzle";

// For the log. A receipt is proof of payment, and is left out.
std::string ToString(const Product& product);
std::string ToString(const Transaction& transaction);
std::string ToString(const ProductList& products);
std::string ToString(const TransactionList& transactions);

} // namespace qorn::IAP
