/*
 * Reads the shop table into rows, finds packs by row, by kind and place or by product id, and
 * works out what a pack grants at the moment of asking. The lookups return references into
 * exchangedata or to one shared empty pack, so a reference must not be kept across a successful
 * Load, which replaces the rows. Sale flags and percentages are read from the player record on
 * each call, so the same pack can grant different amounts over time.
 */
#include "progress/Exchange.h"

#include "progress/PlayerProgress.h"
#include "progress/TableRows.h"
#include "support/Data.h"

namespace qorn {
namespace {

constexpr std::string_view kindNames[] = {"No_Type", "Buy_Coins", "Buy_Tokens", "Buy_Special"};
constexpr std::size_t maxRows = 20;
constexpr int cheapestTier = 1;

const ExchangeData noPack;

} // namespace

int ExchangeData::Tier() const
{
    constexpr std::size_t prefix = std::string_view("TIER").size();
    // The prefix is skipped by length and not compared: "TIER3" leaves "3". The min keeps substr
    // from throwing when the text is shorter than the prefix.
    return ParseInt(std::string_view(pricetier).substr(std::min(prefix, pricetier.size()))).value_or(cheapestTier);
}

void Exchange::setupExchange()
{
    Data::LoadTable(Player().AorB == 1 ? "QORN_Exchange_B" : "QORN_Exchange",
                    [this](std::string_view table) { return Load(table); });
}

bool Exchange::Load(std::string_view table)
{
    // All rows are read before the old ones are cleared, so a table that yields none leaves the
    // catalogue in use.
    const std::vector<TableRow> rows = ReadRows(table, maxRows, 8);
    if (rows.empty())
        return false;
    exchangedata.clear();
    for (const TableRow& cells : rows)
        exchangedata.push_back({
            .type = KindIn<ExchangeType>(cells[0], kindNames),
            .pricetier = std::string(cells[1]),
            .currency = std::string(cells[2]),
            .itemID = std::string(cells[3]),
            .baseamount = NumberIn(cells[4]),
            .extrafree = NumberIn(cells[5]),
            .name = std::string(cells[6]),
            .name2 = std::string(cells[7]),
        });
    return true;
}

int Exchange::HowMany(ExchangeType kind) const
{
    return static_cast<int>(std::ranges::count(exchangedata, kind, &ExchangeData::type));
}

const std::string& Exchange::GetItemID(int row) const
{
    return (row >= 0 && row < HowManyItems() ? exchangedata[row] : noPack).itemID;
}

const ExchangeData& Exchange::Pack(ExchangeType kind, int n) const
{
    for (const ExchangeData& pack : exchangedata)
        if (pack.type == kind && n-- == 0)
            return pack;
    return noPack;
}

const ExchangeData& Exchange::Product(std::string_view id) const
{
    const auto found = std::ranges::find(exchangedata, id, &ExchangeData::itemID);
    return found == exchangedata.end() ? noPack : *found;
}

const std::string& Exchange::getNameStringFromProductID(std::string_view id, int which) const
{
    return which == 0 ? Product(id).name : Product(id).name2;
}

int Exchange::Grant(const ExchangeData& pack) const
{
    const long long amount = pack.baseamount + pack.extrafree;
    const int bonus = pack.Tier() == cheapestTier ? 0
                      : pack.type == Buy_Coins    ? GetCoinsBonusPercentage()
                      : pack.type == Buy_Tokens   ? GetTokensBonusPercentage()
                                                  : 0;
    // The bonus applies to the free extra as well and is rounded down: 500 + 50 at 25 percent
    // gives 550 + 137 = 687. Specials get no bonus in any tier.
    return static_cast<int>(std::clamp<long long>(amount + amount * bonus / 100, 0, PlayerRecord::maxCount));
}

bool Exchange::AreCoinsOnSale() const
{
    return Player().CoinsOnSale;
}

bool Exchange::AreTokensOnSale() const
{
    return Player().TokensOnSale;
}

bool Exchange::AreCoinsOnSpecialOffer() const
{
    return Player().CoinsOnSpecialOffer;
}

bool Exchange::AreTokensOnSpecialOffer() const
{
    return Player().TokensOnSpecialOffer;
}

int Exchange::GetCoinsBonusPercentage() const
{
    // A sale and a special offer share one percentage, so both at once do not add up.
    return AreCoinsOnSale() || AreCoinsOnSpecialOffer() ? Player().CoinsExtraPercentage : 0;
}

int Exchange::GetTokensBonusPercentage() const
{
    return AreTokensOnSale() || AreTokensOnSpecialOffer() ? Player().TokensExtraPercentage : 0;
}

} // namespace qorn
