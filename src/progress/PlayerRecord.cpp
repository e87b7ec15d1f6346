/*
 * Moves the player's values between memory and a key-value store. Two tables, one of single values
 * and one of arrays, give the key, section and fallback under which a field is kept. Read and
 * Write walk the same tables in opposite directions, so a row added once is both loaded and saved.
 * Read takes in all sections at once, while Write stores just the rows whose section bits meet its
 * mask.
 */
#include "progress/PlayerRecord.h"

#include "platform/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

namespace qorn {
namespace {

using R = PlayerRecord;

struct StoredValue {
    std::string_view key;
    // One table serves both kinds because the visitors go through int: a bool is stored as 0 or 1,
    // and a stored value above 0 reads as true, one of 0 or below as false.
    std::variant<int R::*, bool R::*> field;
    // A mask of SaveSection bits. One bit in common with the mask given to Write is enough, so
    // TokenTime goes out with SAVE_TIMES as well as with SAVE_MAINTIME.
    int sections;
    // May differ from the member's initial value: oldSave starts at 1 in a new record but reads as
    // -1 from a save without the key. It passes through the clamp too, so it has to lie between
    // min and max.
    int fallback = 0; // in a save that lacks the key
    int min = 0;
    // Two balances at this limit add up to 1,999,999,998, which a 32-bit int still holds.
    int max = R::maxCount;
};

// The figures after the section are fallback, min and max. MusicVol with 500, 0, 1000 reads as 500
// when absent and as 1000 when 1200 is stored. The keys are the format of existing saves: a
// renamed one is no longer found, and its field drops to the fallback.
constexpr StoredValue storedValues[] = {
    {"difficulty", &R::difficulty, SAVESETTINGS, 1},
    {"EverythingOpen", &R::EverythingOpen, SAVESETTINGS},
    {"visualstyle", &R::visualstyle, SAVESETTINGS, 0, 0, R::visualStyles - 1},
    {"AorB", &R::AorB, SAVESETTINGS, 0, 0, 1},
    {"PromoOrSocial", &R::PromoOrSocial, SAVESETTINGS, 0, 0, 1},
    {"XPPoints", &R::XPPoints, SAVESETTINGS},
    {"XPLevel", &R::XPLevel, SAVESETTINGS},
    {"Coins", &R::Coins, SAVESETTINGS},
    {"TotalCoinsSpent", &R::TotalCoinsSpent, SAVESETTINGS},
    {"NumTimesShownDoublerAdvert", &R::NumTimesShownDoublerAdvert, SAVESETTINGS},
    {"TotalCoinsWon", &R::TotalCoinsWon, SAVESETTINGS},
    {"Tokens", &R::Tokens, SAVESETTINGS},
    {"RewardedTokens", &R::RewardedTokens, SAVESETTINGS},
    {"TotalCoinsPurchased", &R::TotalCoinsPurchased, SAVESETTINGS},
    {"DateOfLastCoinsPurchase", &R::DateOfLastCoinsPurchase, SAVESETTINGS, 0, R::never},
    {"TotalTokensPurchased", &R::TotalTokensPurchased, SAVESETTINGS},
    {"DateOfLastTokensPurchase", &R::DateOfLastTokensPurchase, SAVESETTINGS, R::never, R::never},
    {"lastGoPuzzlePlayed", &R::lastGoPuzzlePlayed, SAVESETTINGS, -1, -1, QuickSet::capacity - 1},
    {"GoProgress", &R::GoProgress, SAVESETTINGS, 1, 1, QuickSet::levels + 1},
    {"CoinDoubler", &R::CoinDoubler, SAVESETTINGS},
    {"NoAdverts", &R::NoAdverts, SAVESETTINGS},
    {"AskedAboutNotifications", &R::AskedAboutNotifications, SAVESETTINGS},
    {"TodaysDayNum", &R::TodaysDayNum, SAVESETTINGS, 0, 0, R::streakDays},
    {"LastPlayDate", &R::LastPlayDate, SAVESETTINGS},
    {"wordscompletedtoday", &R::wordscompletedtoday, SAVESETTINGS},
    {"wordsfoundproperly", &R::wordsfoundproperly, SAVESETTINGS},
    {"wordsfoundbytapping", &R::wordsfoundbytapping, SAVESETTINGS},
    {"wordsfoundbydragging", &R::wordsfoundbydragging, SAVESETTINGS},
    {"MusicVol", &R::MusicVol, SAVESETTINGS, 500, 0, 1000},
    {"SFXVol", &R::SFXVol, SAVESETTINGS, 500, 0, 1000},
    {"timestamp", &R::timestamp, SAVESETTINGS},
    {"NoMoreRateThisApp", &R::NoMoreRateThisApp, SAVESETTINGS, 1},
    {"NoMoreRateThisAppv2point0", &R::NoMoreRateThisAppv2point0, SAVESETTINGS},
    {"CoinsOnSpecialOffer", &R::CoinsOnSpecialOffer, SAVESETTINGS},
    {"TokensOnSpecialOffer", &R::TokensOnSpecialOffer, SAVESETTINGS},
    {"CoinsExtraPercentage", &R::CoinsExtraPercentage, SAVESETTINGS},
    {"TokensExtraPercentage", &R::TokensExtraPercentage, SAVESETTINGS},
    {"SpecialOffer1LastDateOffered", &R::SpecialOffer1LastDateOffered, SAVESETTINGS, R::never, R::never},
    {"SpecialOffer2LastDateOffered", &R::SpecialOffer2LastDateOffered, SAVESETTINGS, R::never, R::never},
    {"SpecialOffer3LastDateOffered", &R::SpecialOffer3LastDateOffered, SAVESETTINGS, R::never, R::never},
    {"SpecialOffer4LastDateOffered", &R::SpecialOffer4LastDateOffered, SAVESETTINGS, R::never, R::never},
    {"SpecialOfferTimeStamp", &R::SpecialOfferTimeStamp, SAVESETTINGS},
    {"NumFreeTokensLeftForWatchingAds", &R::NumFreeTokensLeftForWatchingAds, SAVESETTINGS},
    {"AdvertsWatchedCount", &R::AdvertsWatchedCount, SAVESETTINGS},
    {"VideoAdvertStartPoint", &R::VideoAdvertStartPoint, SAVESETTINGS},
    {"NumFacebookPosts", &R::NumFacebookPosts, SAVESETTINGS},
    {"NumTwitterTweets", &R::NumTwitterTweets, SAVESETTINGS},
    {"LastTapjoyAmount", &R::LastTapjoyAmount, SAVESETTINGS},
    {"DateFirstPlayed", &R::DateFirstPlayed, SAVESETTINGS},
    {"touchedhintorgoldengrid", &R::touchedhintorgoldengrid, SAVESETTINGS},
    {"touchedpausebutton", &R::touchedpausebutton, SAVESETTINGS},
    {"touchedprogressbutton", &R::touchedprogressbutton, SAVESETTINGS},
    {"touchedtimebutton", &R::touchedtimebutton, SAVESETTINGS},
    {"hintson", &R::hintson, SAVESETTINGS, 1},
    {"likedonfacebook", &R::likedonfacebook, SAVESETTINGS},
    {"followedontwitter", &R::followedontwitter, SAVESETTINGS},
    {"lifetimeIAPvalue", &R::lifetimeIAPvalue, SAVESETTINGS},
    {"NumUnlockableAdsAllowedToday", &R::NumUnlockableAdsAllowedToday, SAVESETTINGS, 1},
    {"oldSave", &R::oldSave, SAVESETTINGS, -1, -1, 1},
    {"StandInQuestsMarked", &R::StandInQuestsMarked, SAVE_QUESTS},
    {"LastSecretWordFound", &R::LastSecretWordFound, SAVE_WORDS, -1, -1, MainSet::secretWords - 1},
    {"TokenTime", &R::TokenTime, SAVE_TIMES | SAVE_MAINTIME, 0, -1},
};

// An array is kept under its key followed by 0, 1, 2 and so on.
struct StoredArray {
    std::string_view key;
    int sections;
    int flagsPerKey = 1; // flags that do not fill a last key are not kept
    // For packed flags this stands for the whole int, so 0 clears all the flags under an absent
    // key.
    int fallback = 0;

    // The index counts keys, not flags: with 30 flags per key, flag 95 of WordsFound is bit 5
    // under "WordsFound3".
    std::string Key(std::size_t index) const { return fmt::format("{}{}", key, index); }
};

// Thirty bits stay clear of the sign bit of a 32-bit int. The figure is part of the save format:
// another one would hand the flags of existing saves to other words.
constexpr int packed = 30;
// The 100 rows fill four keys of 25. At 30 per key, three keys would cover 90 rows and the last
// ten would be lost.
constexpr int questsPacked = 25; // every row is kept
static_assert(R::MAXQUESTS % questsPacked == 0);
// Has a name because Write also builds single keys from it, for the clocks that have run.
constexpr StoredArray storedTimes{"PuzzleTimes", SAVE_TIMES};

// Read and Write both go through this list, so they agree on key, packing and section. The visitor
// has to be generic, since the arrays differ in type and size; overloads of ReadArray and
// WriteArray then pick flags or counts.
void ForEachArray(PlayerRecord& record, auto visit)
{
    visit({"AchievementsWon", SAVE_ACHIEVEMENTS}, record.AchievementsWon);
    visit({"HasPlayerBeatenQuests", SAVE_QUESTS}, record.HasPlayerBeatenQuests);
    visit({"StandInQuests", SAVE_QUESTS, questsPacked}, record.StandInQuests);
    visit({"DoesPlayerOwnTrophies", SAVE_TROPHIES}, record.DoesPlayerOwnTrophies);
    visit({"WordsFound", SAVE_WORDS, packed}, record.WordsFound);
    visit({"KidsWordsFound", SAVE_WORDS, packed}, record.KidsWordsFound);
    visit({"GoWordsFound", SAVE_WORDS}, record.GoWordsFound);
    visit({"GoWordsHintsUsed", SAVE_WORDS}, record.GoWordsHintsUsed);
    visit(storedTimes, record.PuzzleTimes);
    visit({"MiniPuzzlesLocked", SAVE_LOCKED}, record.MiniPuzzlesLocked);
    visit({"MiniPuzzlesUsedMysteryReveal", SAVE_LOCKED}, record.MiniPuzzlesUsedMysteryReveal);
    // The last 1 is the fallback: a kids puzzle whose key is absent reads as locked.
    visit({"KidsPuzzlesLocked", SAVE_LOCKED, 1, 1}, record.KidsPuzzlesLocked);
    visit({"RealNamesFound", SAVE_REALNAMESFOUND, packed}, record.RealNamesFound);
}

// Overwrites the flags that full keys cover. Bits from flagsPerKey upwards are ignored, so with
// one flag per key a stored 2 reads as clear and a stored 3 as set.
template <std::size_t Size>
void ReadArray(const Preferences& prefs, const StoredArray& array, std::bitset<Size>& flags)
{
    for (std::size_t index = 0; index < Size / array.flagsPerKey; ++index) {
        const int bits = prefs.GetInt(array.Key(index), array.fallback);
        for (int bit = 0; bit < array.flagsPerKey; ++bit)
            flags[index * array.flagsPerKey + bit] = bits >> bit & 1;
    }
}

// Packs in the bit order that ReadArray unpacks, lowest flag first: flags 0 and 2 of a key give 5.
template <std::size_t Size>
void WriteArray(Preferences& prefs, const StoredArray& array, const std::bitset<Size>& flags)
{
    for (std::size_t index = 0; index < Size / array.flagsPerKey; ++index) {
        int bits = 0;
        for (int bit = 0; bit < array.flagsPerKey; ++bit)
            bits |= flags[index * array.flagsPerKey + bit] << bit;
        prefs.SetInt(array.Key(index), bits);
    }
}

// Counts take one key each, and a negative or oversized one is brought into range rather than
// rejected.
template <std::size_t Size>
void ReadArray(const Preferences& prefs, const StoredArray& array, std::array<int, Size>& counts)
{
    for (std::size_t index = 0; index < Size; ++index)
        counts[index] = std::clamp(prefs.GetInt(array.Key(index), array.fallback), 0, R::maxCount);
}

template <std::size_t Size>
void WriteArray(Preferences& prefs, const StoredArray& array, const std::array<int, Size>& counts)
{
    for (std::size_t index = 0; index < Size; ++index)
        prefs.SetInt(array.Key(index), counts[index]);
}

} // namespace

// XPPoints is stored with each write of SAVESETTINGS, so its presence shows that the settings were
// saved at least once. A write of other sections alone does not create it.
bool PlayerRecord::ExistsIn(const Preferences& prefs)
{
    return prefs.HasKey("XPPoints");
}

void PlayerRecord::Read(const Preferences& prefs)
{
    playername = prefs.GetString("playername", "NAME");
    for (const StoredValue& stored : storedValues) {
        const int value = std::clamp(prefs.GetInt(stored.key, stored.fallback), stored.min, stored.max);
        std::visit([&](auto field) { this->*field = value; }, stored.field);
    }
    ForEachArray(*this, [&](const StoredArray& array, auto& values) { ReadArray(prefs, array, values); });
    // Has to follow the arrays: the fallback of 1, or a stored 1, would otherwise leave the first
    // kids puzzle locked.
    KidsPuzzlesLocked.reset(0);
}

void PlayerRecord::Write(Preferences& prefs, int sections)
{
    // The one string stands outside the table, whose fields are int or bool.
    if (sections & SAVESETTINGS)
        prefs.SetString("playername", playername);
    for (const StoredValue& stored : storedValues)
        if (sections & stored.sections)
            std::visit([&](auto field) { prefs.SetInt(stored.key, this->*field); }, stored.field);
    ForEachArray(*this, [&](const StoredArray& array, const auto& values) {
        if (sections & array.sections)
            WriteArray(prefs, array, values);
    });

    // Stores just the clocks marked in unsavedTimes, so that a frequent save of the play time does
    // not rewrite the time of each section.
    if (sections & SAVE_MAINTIME) {
        for (std::size_t index = 0; index < unsavedTimes.size(); ++index)
            if (unsavedTimes[index])
                prefs.SetInt(storedTimes.Key(index), PuzzleTimes[index]);
        // The marks go once their clocks are stored, so the next such write starts from the clocks
        // that run after this one.
        unsavedTimes.reset();
    }
}

} // namespace qorn
