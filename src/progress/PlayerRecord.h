// Everything that is saved about the player, as plain values, and its place in the preferences store. A field's
// name is its key, and its initial value is that of a first run unless the configuration gives one.
// The record is written in sections, so that a coin does not rewrite five thousand words.
#pragma once

#include "puzzle/PuzzleSets.h"

#include <array>
#include <bitset>
#include <string>

namespace qorn {

class Preferences;

enum SaveSection {
    NOSAVENEEDED = 0,
    SAVESETTINGS = 1,
    SAVE_ACHIEVEMENTS = 2,
    SAVE_QUESTS = 4,
    SAVE_TROPHIES = 8,
    SAVE_WORDS = 16,
    SAVE_TIMES = 32,
    SAVE_LOCKED = 64,
    SAVE_REALNAMESFOUND = 128,
    SAVE_MAINTIME = 256, // the token clock and those play clocks that have run
    SAVEEVERYTHING = 65535,
};

struct PlayerRecord {
    static constexpr int MAXACHIEVEMENTS = 20;
    static constexpr int MAXQUESTS = 100;
    static constexpr int MAXTROPHIES = 50;
    static constexpr int MAXWORD = 5100;
    static constexpr int MAXMINIPUZZLES = MainSet::sections;
    static constexpr int MAXTIMES = MainSet::sections + 1;
    static constexpr int MAXREALNAMESFOUND = MainSet::names;
    static constexpr int MAXKIDSPUZZLES = KidsSet::sections;
    static constexpr int MAXKIDSWORD = 1100;
    static constexpr int questBeaten = 65535;
    static constexpr int visualStyles = 5;
    static constexpr int streakDays = 5;
    static constexpr int never = -1;             // in place of a date
    static constexpr int maxCount = 999'999'999; // of any balance or total, so that two can be added

    static bool ExistsIn(const Preferences& prefs);

    // A missing key takes its fallback, and a value out of range is clamped.
    void Read(const Preferences& prefs);
    void Write(Preferences& prefs, int sections);

    std::string playername = "NAME";
    int difficulty = 1;
    bool EverythingOpen = false;
    int visualstyle = 0;
    int AorB = 0;
    int PromoOrSocial = 0;
    int XPPoints = 0;
    int XPLevel = 0;
    int MusicVol = 500; // thousandths
    int SFXVol = 500;
    bool hintson = true;
    int oldSave = 1; // -1 in a save from before tokens regenerated
    int timestamp = 0;

    int Coins = 0;
    int TotalCoinsSpent = 0;
    int TotalCoinsWon = 0;
    int Tokens = 0;
    int RewardedTokens = 0;
    int TokenTime = 0; // the second of the day at which the next token is due; may lie past midnight

    int TotalCoinsPurchased = 0;
    int DateOfLastCoinsPurchase = never; // yyyymmdd
    int TotalTokensPurchased = 0;
    int DateOfLastTokensPurchase = never;
    int lifetimeIAPvalue = 0; // the sum of the price tiers bought
    bool CoinDoubler = false;
    bool NoAdverts = false;

    bool CoinsOnSpecialOffer = false;
    bool TokensOnSpecialOffer = false;
    int CoinsExtraPercentage = 0;
    int TokensExtraPercentage = 0;
    int SpecialOffer1LastDateOffered = never; // yyyymmdd
    int SpecialOffer2LastDateOffered = never;
    int SpecialOffer3LastDateOffered = never;
    int SpecialOffer4LastDateOffered = never;
    int SpecialOfferTimeStamp = 0; // when the running offer ends

    int DateFirstPlayed = 0; // day numbers
    int LastPlayDate = 0;
    int TodaysDayNum = 0; // the day of the daily reward's streak
    int wordscompletedtoday = 0;
    int wordsfoundproperly = 0;
    int wordsfoundbytapping = 0;
    int wordsfoundbydragging = 0;
    int lastGoPuzzlePlayed = -1;
    int GoProgress = 1; // the quick level reached, from 1

    int NumTimesShownDoublerAdvert = 0;
    int NumFreeTokensLeftForWatchingAds = 0;
    int NumUnlockableAdsAllowedToday = 0;
    int AdvertsWatchedCount = 0;
    int VideoAdvertStartPoint = 0;
    int LastTapjoyAmount = 0;
    int NumFacebookPosts = 0;
    int NumTwitterTweets = 0;
    bool likedonfacebook = false;
    bool followedontwitter = false;

    bool AskedAboutNotifications = false;
    bool NoMoreRateThisApp = false;
    bool NoMoreRateThisAppv2point0 = false;
    bool touchedhintorgoldengrid = false;
    bool touchedpausebutton = false;
    bool touchedprogressbutton = false;
    bool touchedtimebutton = false;

    std::bitset<MAXACHIEVEMENTS> AchievementsWon;
    std::array<int, MAXQUESTS> HasPlayerBeatenQuests{}; // progress, or questBeaten
    std::bitset<MAXQUESTS> StandInQuests; // rows whose progress is a stand-in's, which counts on the same row
    bool StandInQuestsMarked = true;      // false in a save from before stand-ins were marked
    std::bitset<MAXTROPHIES> DoesPlayerOwnTrophies;

    std::bitset<MAXWORD> WordsFound;
    int LastSecretWordFound = -1;
    std::bitset<MAXKIDSWORD> KidsWordsFound;
    std::bitset<QuickSet::maxWords> GoWordsFound;
    std::bitset<QuickSet::maxWords * QuickSet::maxWordLength> GoWordsHintsUsed;
    std::bitset<MAXREALNAMESFOUND> RealNamesFound;

    std::array<int, MAXTIMES> PuzzleTimes{}; // seconds: the total, then each section's
    std::bitset<MAXTIMES> unsavedTimes;

    std::bitset<MAXMINIPUZZLES> MiniPuzzlesLocked = std::bitset<MAXMINIPUZZLES>().set().reset(MainSet::firstSection);
    std::bitset<MAXMINIPUZZLES> MiniPuzzlesUsedMysteryReveal;
    std::bitset<MAXKIDSPUZZLES> KidsPuzzlesLocked = std::bitset<MAXKIDSPUZZLES>().set().reset(0);
};

} // namespace qorn
