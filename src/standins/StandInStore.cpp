/*
 * Sells products without payment and remembers the sales in a file. Open stocks the shelves, reads
 * the books and delivers old sales again; after that a purchase goes through Offer, which refuses
 * it, sells it or asks the player. Sell records the sale and hands it to Deliver, which gives the
 * game a receipt. A product's receipt marks it as owned, so it is the state that Offer, Deliver
 * and Subscription share.
 */
#include "standins/StandInStore.h"

#include "engine/Engine.h"
#include "progress/Exchange.h"
#include "support/FileHelper.h"
#include "support/Json.h"
#include "support/TextHandler.h"
#include "ui/canvas/CanvasDialog.h"

namespace qorn {
namespace {

using namespace Purchasing;

Product Stock(const ProductDefinition& definition)
{
    const ExchangeData& pack = Exchange::comp().Product(definition.id);
    // Tier 1 costs 0.99 and tier 5 costs 4.99.
    const std::string price = fmt::format("{}.99", pack.Tier() - 1);
    return {.definition = definition,
            .storeSpecificId = definition.id,
            .title = pack.name.empty() ? definition.id : Message(pack.name),
            .description = pack.name2.empty() ? "" : Message(pack.name2),
            .price = price,
            .priceString = "£" + price,
            .currencyCode = "GBP"};
}

// The JSON is nested as text: the purchase is a string inside the payload, and the payload is a
// string inside the receipt, so a reader has to parse each layer in turn.
std::string WriteReceipt(const std::string& productId, const std::string& transactionId)
{
    const Json purchase{{"orderId", transactionId}, {"productId", productId}};
    const Json payload{{"json", JsonText(purchase)}, {"signature", "unsigned"}};
    return JsonText({{"Store", "StandIn"}, {"TransactionID", transactionId}, {"Payload", JsonText(payload)}});
}

} // namespace

void StandInStore::Initialize(Listener& gameListener, std::vector<ProductDefinition> catalogue)
{
    // Kept by address, so the listener must outlive the store's answers.
    listener = &gameListener;
    StartTask(Open(std::move(catalogue)));
}

Task StandInStore::Open(std::vector<ProductDefinition> catalogue)
{
    co_await RealSeconds(behaviour.delaySeconds);
    if (!behaviour.available) {
        listener->OnInitializeFailed(InitialisationFailure::PurchasingUnavailable);
        co_return;
    }

    // Emptied first, so a second Initialize does not list products twice.
    products.clear();
    for (const ProductDefinition& definition : catalogue)
        if (std::ranges::count(behaviour.missingProducts, definition.id) == 0)
            products.push_back(Stock(definition));

    ReadBooks();
    // Deliver needs its product to be in stock. A sale whose product is not listed this time stays
    // in the books for a later start.
    for (const Sale& sale : books.sales)
        if (Find(sale.productId))
            StartTask(Deliver(sale));
    listener->OnInitialized();
}

void StandInStore::InitiatePurchase(const std::string& productId, const std::string&)
{
    StartTask(Offer(productId));
}

// The id is taken by value, because the coroutine runs on after the caller's string may be gone.
// Unknown and owned products are refused before the configured outcome is looked at, so even
// Succeed cannot sell an owned product twice.
Task StandInStore::Offer(std::string productId)
{
    co_await NextFrame();
    const Product* product = Find(productId);
    if (!product)
        co_await Refuse(productId, PurchaseFailure::ProductUnavailable);
    else if (!product->receipt.empty())
        co_await Refuse(productId, PurchaseFailure::AlreadyOwned);
    else if (behaviour.purchase == Outcome::Fail)
        co_await Refuse(productId, PurchaseFailure::PaymentDeclined);
    else if (behaviour.purchase == Outcome::Cancel)
        co_await Refuse(productId, PurchaseFailure::UserCancelled);
    else if (behaviour.purchase == Outcome::Succeed)
        co_await Sell(productId);
    else
        Ask(*product);
}

void StandInStore::Ask(const Product& product)
{
    // The dialog may be answered much later, after the product list has been refilled, so the
    // buttons keep the id and not a reference to the product.
    const std::string id = product.definition.id;
    const auto confirm = [this, id] { StartTask(Sell(id)); };
    const auto cancel = [this, id] { StartTask(Refuse(id, PurchaseFailure::UserCancelled)); };
    ShowDialog(product.title,
               fmt::format("{}.\nListed at {}.\n\nThis is a pretend store:\nno money is charged.", product.description,
                           *product.priceString),
               {{"storeConfirm", "Get it free", confirm, CanvasColours::green}, {"storeCancel", "Cancel", cancel}});
}

Task StandInStore::Refuse(std::string productId, PurchaseFailure reason)
{
    co_await RealSeconds(behaviour.delaySeconds);
    const Product* product = Find(productId);
    // For an unknown product a bare one is made up with just the id, so the listener can still
    // tell which purchase failed.
    listener->OnPurchaseFailed(product ? *product : Product{.definition = {productId}}, reason);
}

// The sale is in the books before the game hears of it, so that quitting meanwhile loses nothing.
Task StandInStore::Sell(std::string productId)
{
    const auto now = UtcClock().time_since_epoch().count();
    const Sale sale{productId, fmt::format("stand-in.{}.{}", now, ++books.salesMade)};
    books.sales.push_back(sale);
    WriteBooks();

    co_await RealSeconds(behaviour.delaySeconds);
    co_await Deliver(sale);
}

Task StandInStore::Deliver(Sale sale)
{
    // Find must succeed here. Open and Offer both check the product before a sale gets this far.
    Product& product = *Find(sale.productId);
    product.transactionId = sale.transactionId;
    product.receipt = WriteReceipt(sale.productId, sale.transactionId);
    const ProcessingResult answer = listener->ProcessPurchase(product);
    // A sale that is not completed, or is not of a consumable, keeps its receipt and its place in
    // the books, and the product counts as owned.
    if (answer != ProcessingResult::Complete || product.definition.type != ProductType::Consumable)
        co_return;
    // Without a receipt the consumable can be bought again.
    product.transactionId.clear();
    product.receipt.clear();

    // By the next frame the game has committed its save.
    co_await NextFrame();
    // Matched by transaction and not by product, so another sale of the same consumable stays in
    // the books.
    std::erase_if(books.sales, [&](const Sale& each) { return each.transactionId == sale.transactionId; });
    WriteBooks();
}

SubscriptionDetails StandInStore::Subscription(const Product& product,
                                               const std::optional<std::string>& introductoryPrice) const
{
    return {.productId = product.definition.id,
            .isSubscribed = !product.receipt.empty(),
            .introductoryPrice = introductoryPrice.value_or("")};
}

Product* StandInStore::Find(std::string_view productId)
{
    // The pointer leads into the product list and is good only until Open refills it. An unknown
    // id gives null.
    const auto found = std::ranges::find(products, productId, &Product::storeSpecificId);
    return found != products.end() ? &*found : nullptr;
}

void StandInStore::ReadBooks()
{
    // With no file the books stay as they are; text that cannot be read as books gives empty ones.
    if (const auto text = Toolbox::FileHelper::LoadText(Host().dataFolder / booksFile))
        books = Toolbox::JsonHelper::DeserializeJson<Books>(*text).value_or(Books{});
}

void StandInStore::WriteBooks() const
{
    Toolbox::FileHelper::SaveText(Host().dataFolder / booksFile, Toolbox::JsonHelper::SerializeObject(books, true));
}

} // namespace qorn
