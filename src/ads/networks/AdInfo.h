// The mediation network's record of one advert that was seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorn::Common {

struct AdInfo {
    // Unknown must stay first, and the others must keep the order of the name lists passed to
    // Decode, which casts a position plus one to the enumerator.
    enum class AdType { Unknown, Banner, Interstitial, Rewarded };
    enum class AB { Unknown, A, B };
    enum class PrecisionType { Unknown, Bid, Rate, Cpm };

    using Text = std::optional<std::string>;

    // Being optional, an absent text stays distinct from an empty one.
    Text auctionId;
    Text adUnit;
    Text country;
    Text ab;
    Text segmentName;
    Text placement;
    Text adNetwork;
    Text instanceName;
    Text instanceId;
    Text precision;
    Text encryptedCPM;
    std::optional<double> revenue;
    std::optional<double> lifetimeRevenue;
    std::optional<int> conversionValue;

    // Nothing for a text that cannot be read.
    static std::optional<AdInfo> Parse(std::string_view json);

    // Decoded from the text afresh at each call, so a change to the member shows at once.
    AdType AdUnit() const;
    AB Ab() const;
    PrecisionType Precision() const;

    // Hands each key and its member to the visitor by reference, so the visitor can fill them. A
    // new member needs a line here, or no visitor will see it.
    void Fields(auto& field)
    {
        field("auctionId", auctionId);
        field("adUnit", adUnit);
        field("country", country);
        field("ab", ab);
        field("segmentName", segmentName);
        field("placement", placement);
        field("adNetwork", adNetwork);
        field("instanceName", instanceName);
        field("instanceId", instanceId);
        field("precision", precision);
        field("encryptedCPM", encryptedCPM);
        field("revenue", revenue);
        field("lifetimeRevenue", lifetimeRevenue);
        field("conversionValue", conversionValue);
    }
};

} // namespace qorn::Common
