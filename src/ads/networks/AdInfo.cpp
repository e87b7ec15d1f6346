/*
 * Reads an advert's record from JSON and translates three of its texts into enumerators when
 * asked. The record keeps the texts themselves, so an unlisted value is still there to be read.
 */
#include "ads/networks/AdInfo.h"

#include "support/Json.h"

namespace qorn::Common {
namespace {

// The names stand in the order of the enumerators that follow Unknown.
template <typename Enum>
Enum Decode(const AdInfo::Text& text, std::initializer_list<std::string_view> names)
{
    // The match is exact: "interstitial" at index 1 becomes 2, AdType::Interstitial, while
    // "Interstitial" or an absent text becomes Unknown.
    const auto found = text ? std::ranges::find(names, *text) : names.end();
    return found == names.end() ? Enum::Unknown : static_cast<Enum>(found - names.begin() + 1);
}

} // namespace

std::optional<AdInfo> AdInfo::Parse(std::string_view json)
{
    try {
        AdInfo info;
        PopulateFromJson(json, info);
        return info;
    } catch (const JsonError&) {
        // A record filled only in part before the error is discarded.
        return std::nullopt;
    }
}

AdInfo::AdType AdInfo::AdUnit() const
{
    return Decode<AdType>(adUnit, {"banner", "interstitial", "rewarded_video"});
}

AdInfo::AB AdInfo::Ab() const
{
    return Decode<AB>(ab, {"A", "B"});
}

AdInfo::PrecisionType AdInfo::Precision() const
{
    return Decode<PrecisionType>(precision, {"BID", "RATE", "CPM"});
}

} // namespace qorn::Common
