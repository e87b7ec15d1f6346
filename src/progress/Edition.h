// What the edition being played has. The Premium edition is paid for once and has the whole game, but nothing that is
// sold or watched for: no store, and so no sales or special offers, no daily rewards, no adverts, and no tokens
// that come back by themselves or are topped up. Every sticker, reminder, lesson, news and answer that tells of one
// of these asks here, and shows only what the edition has.
#pragma once

#include <optional>
#include <string_view>

namespace qorn {

struct Tuning;

struct Edition {
    bool store = true;        // packs and specials, and with them sales and special offers
    bool dailyRewards = true; // and a streak of days to keep
    bool adverts = true;      // banners, interstitials, rewarded videos and the offerwall
    bool tokenTopUps = true;  // spent tokens come back with time, or for a video

    // By the names that texts use: "store", "dailyRewards", "adverts" and "tokenTopUps". None for another name.
    std::optional<bool> Has(std::string_view feature) const;

    static Edition Of(const Tuning& tuning);
    static Edition Current(); // of the player's record, as the configuration in force says
};

} // namespace qorn
