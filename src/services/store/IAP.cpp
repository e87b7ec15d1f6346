/*
 * Turns the store's records into one-line texts for the log, with the lists passed to ListText
 * under their type's name.
 */
#include "services/store/IAP.h"

#include "services/LogText.h"

namespace qorn::IAP {

std::string ToString(const Product& p)
{
    return fmt::format("[IAP.Product {} {} {} {} {} {} {}]", p.id, p.title, p.description, p.price, p.currencySymbol,
                       p.currencyCode, p.formattedPrice);
}

std::string ToString(const Transaction& t)
{
    // The purchase data and signature stay out too, being parts of the receipt.
    return fmt::format("[IAP.Transaction {} {} {}]", t.productId, t.transactionId, t.quantity);
}

std::string ToString(const ProductList& products)
{
    return ListText("IAP.ProductList", products);
}

std::string ToString(const TransactionList& transactions)
{
    return ListText("IAP.TransactionList", transactions);
}

} // namespace qorn::IAP
