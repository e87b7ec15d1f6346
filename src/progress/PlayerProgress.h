// The one place where the player's progress and economy live: `Player()`. Anyone may read its fields. A saved field
// is changed through an operation here, which marks its section for the SaveProgress of the next frame.
// Questions about words and sections are about the set of puzzles that PlayMode names. A word, section or row
// that does not exist is not found, not owned and locked, and cannot be changed.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "progress/Announcements.h"
#include "progress/PlayerRecord.h"
#include "progress/Tuning.h"
#include "puzzle/PlayerFacts.h"

#include <algorithm>
#include <functional>

namespace qorn {

enum class WordDirectionType { HORIZONTAL, VERTICAL, DIAGONAL, UNKNOWN };
enum class SectionStatus { None, Some, Complete };

// What is known about the player for this run only.
struct PlayerSession {
    float musicVolume = 0.5f; // 0 to 1; SetMusicAndSfxVolume saves them
    float sfxVolume = 0.5f;

    int coinsshowing = 0; // the balance on show, which counts up to Coins
    int lastCoinsReward = 0;
    float lastCoinsRewardshowtime = 0;
    int LastTokenReward = 0;
    int lastPurchasedIAPTier = 0;

    int NumberOfWordsFound = 0; // secret words included
    int NumberOfKidsWordsFound = 0;
    int NumberOfGoWordsFound = 0;
    int NumberOfNamesFound = 0;
    std::array<SectionStatus, MainSet::sections> MiniPuzzleStatus{};
    std::array<SectionStatus, KidsSet::sections> KidsPuzzleStatus{};

    WordDirectionType LastWordDirectionType = WordDirectionType::HORIZONTAL;
    std::string LastWordFound;
    int LastTrophyFound = -1;
    int LastThemedPuzzleCompleted = -1;
    int LastQuestBeaten = 0;
    int LastAchievementWon = 0;
    int LastSectionUnlocked = 0;

    bool ShowHintPopup = false; // true once a hint has been confirmed: later ones start without asking
    bool ShowGoHintPopup = false;
    bool suppressbanners = false;
    bool doneunlockable = false;
    int howmanysectionsbeforeratethisapp = 3;

    bool CoinsOnSale = false;
    bool TokensOnSale = false;
    int SaleEndDate = 0;        // yyyymmdd
    int salepromotiontimer = 0; // game time after which the sale may be promoted again
    int dayDecided = 0;         // yyyymmdd of the last DecideTheDay
};

class PlayerProgress : public Component,
                       public Single<PlayerProgress>,
                       public PlayerRecord,
                       public PlayerSession,
                       public Tuning,
                       public PlayerFacts {
public:
    using wordDirectionType = WordDirectionType;

    static constexpr int firstpuzzleX = MainSet::firstSection % MainSet::sectionsAcross;
    static constexpr int firstpuzzleY = MainSet::firstSection / MainSet::sectionsAcross;

    PlayerProgress() : Component(Stage::Never) {}

    Signal<> onCoinsChanged;
    Signal<> onTokensChanged;
    Signal<> onStyleChanged;
    Signal<> onLocksChanged;
    Signal<> onAnythingFound; // a listed word or a name
    Signal<> onWordFound;     // then, for a listed word
    Signal<ProgressPopup> onPopupWanted;
    Signal<ProgressEvent> onAnalyticsEvent;

    // Starting and saving. Start-up decides the A/B group, loads the tables, then calls LoadProgress.
    // From then on the record also saves and flushes itself when the game quits or loses the focus.
    void ChooseAorB();
    void DecideAorBConsideringSaveState();
    void InitialisePlayerProgress();
    void LoadProgress(bool isAmazonBuild = false);
    void SaveProgress();
    void SetNeedToSave(int sections) { NeedtoSave |= sections; }
    void SetToSaveEverything() { SetNeedToSave(SAVEEVERYTHING); }
    void SetMainTimeSave() { SetNeedToSave(SAVE_MAINTIME); }
    void ForcePrefsSave() { Store(forceprefssave, true); }
    static int GetTimeStamp();

    // Settings and counters.
    void Setvisualstyle(int style);
    void SetDifficulty(int value) { Store(difficulty, value); }
    void Sethintson(bool on) { Store(hintson, on); }
    void SetMusicAndSfxVolume() { SetNeedToSave(SAVESETTINGS); }
    void Settouchedhintorgoldengrid() { Store(touchedhintorgoldengrid, true); }
    void Settouchedpausebutton() { Store(touchedpausebutton, true); }
    void Settouchedprogressbutton() { Store(touchedprogressbutton, true); }
    void Settouchedtimebutton() { Store(touchedtimebutton, true); }
    void Setlikedonfacebook(bool value) { Store(likedonfacebook, value); }
    void Setfollowedontwitter(bool value) { Store(followedontwitter, value); }
    void SetNumFreeTokensLeftForWatchingAdverts(int num) { Store(NumFreeTokensLeftForWatchingAds, num); }
    void SetNumUnlockableAdsAllowedToday(int num) { Store(NumUnlockableAdsAllowedToday, num); }
    void SetAdvertsWatchedCount(int num) { Store(AdvertsWatchedCount, num); }
    void SetVideoAdvertStartPoint(int num) { Store(VideoAdvertStartPoint, num); }
    void SetNumNumFacebookPosts(int num) { Store(NumFacebookPosts, num); }
    void SetNumTwitterTweets(int num) { Store(NumTwitterTweets, num); }
    void SetLastTapjoyAmount(int num) { Store(LastTapjoyAmount, num); }
    void SetNumTimesShownDoublerAdvert(int num) { Store(NumTimesShownDoublerAdvert, num); }
    void SetAskedAboutNotifications() { Store(AskedAboutNotifications, true); }
    void SetCoinDoubler() { Store(CoinDoubler, true); }
    void SetNoAdverts() { Store(NoAdverts, true); }
    void SetOldSave() { Store(oldSave, 1); }
    void SetGoProgress(int level) { Store(GoProgress, std::min(level, QuickSet::levels + 1)); }
    void SetlastGoPuzzlePlayed(int level) { Store(lastGoPuzzlePlayed, level); }
    void Zerowordscompletedtoday() { Store(wordscompletedtoday, 0); }
    void SetLastPlayDate(int dayNumber) { Store(LastPlayDate, dayNumber); }
    void SetTodaysDayNum(int num) { Store(TodaysDayNum, std::clamp(num, 0, streakDays)); }
    void SetPromoOrSocial(int value) { Store(PromoOrSocial, value); }
    void AdvancePromoOrSocial() { SetPromoOrSocial(PromoOrSocial >= 1 ? 0 : PromoOrSocial + 1); }
    void SetNoMoreRateThisApp();
    bool GetNoMoreRateThisApp() const { return NoMoreRateThisAppv2point0; }
    bool GetNoAdverts() const; // always, in kids mode
    int getcostperhint() const;

    // Coins and tokens. Whoever spends tests the balance first.
    void SetCoins(int num);
    void SpendCoins(int num);
    void IncreaseCoins(int amountToAdd); // a reward, which the coin doubler doubles
    void SetTokens(int num);
    void GiveTokens(int num);
    void CalcNewTokenTime();
    void DecTokenTime(); // grants the tokens that have fallen due
    void LogCoinsPurchase(int num);
    void LogTokensPurchase(int num);
    void AddtolifetimeIAPvalue(int tier);

    // Play clocks, in seconds. They stand still outside the main puzzle. For any other "hh:mm:ss" see Calendar.h.
    void IncMainTime();
    void IncPuzzleTime(int puzzleNum);
    void setPuzzleTime(int puzzleNum, int time);
    int getMainTime() const { return PuzzleTimes[0]; }
    int getPuzzleTime(int puzzleNum) const;
    std::string getTimeString() const { return makeatimestring(getMainTime()); }
    std::string getTimeString(int puzzleNum) const; // of timeTrialClock: the time trial's seconds
    static constexpr int timeTrialClock = 4096;
    std::function<int()> timeTrialSeconds = [] { return 0; };
    static std::string makeatimestring(int totalTime);      // "2 days 01:05:09"
    static std::string makeasmalltimestring(int totalTime); // "5:09"

    // Finds. Both setters give false, and change nothing, for what was found before. A secret word has section -1.
    bool SetWordFound(int wnum, WordDirectionType worddir, std::string_view wordstring, int pnum);
    bool SetNameFound(int wnum, WordDirectionType worddir, std::string_view wordstring);
    void RevealQuickLetter(int word, int position);
    void ClearGoWordsFound();
    void IncreaseCountOnWordsFoundProperly(bool tapper);
    bool hasWordBeenFound(int wnum) const;
    bool hasNameBeenFound(int wnum) const;
    bool getHasPlayerFoundWord(int wnum) const { return hasWordBeenFound(wnum); }
    bool getHasPlayerFoundName(int wnum) const { return hasNameBeenFound(wnum); }
    int GetNumberOfWordsFound() const;
    int GetNumberOfSecretWordsFound() const;
    bool allNamesFound() const { return NumberOfNamesFound == MainSet::names; }
    bool allSecretWordsFound() const { return GetNumberOfSecretWordsFound() == MainSet::secretWords; }
    bool allStandardWordsFound() const;
    bool seeIfWholePuzzleFinished() const;

    // Sections.
    void SetupMiniPuzzleStatus();
    void UpdateStatusOfThisPuzzle(int pnum);
    SectionStatus GetStatusOfThisPuzzle(int pnum) const;
    bool IsSectionComplete(int pnum) const { return GetStatusOfThisPuzzle(pnum) == SectionStatus::Complete; }
    int GetNumberOfSectionsCompleted() const;
    bool HasPlayerBeatenMainGameFirstPuzzle() const { return IsMainSectionComplete(MainSet::firstSection); }
    bool HasPlayerBeatenFirstPuzzle() const;
    bool IsThisPuzzleLocked(int pnum) const;
    int HowManyPuzzlesUnlocked() const;
    void OpenMiniPuzzle(int pnum);
    bool AreFirstNewPuzzlesOpen() const;
    bool OnlyLockedSectionsAvailable() const; // the starting sections are complete, and no other is open
    void SetUsedMysteryReveal(int pnum);
    bool HaveTheyUsedMysteryRevealOnThisPuzzle(int pnum) const;

    // Trophies, quests and achievement rows. What is owned, beaten or won stays so.
    void SetPlayerOwnsTrophy(int tnum);
    bool GetDoesPlayerOwnTrophy(int tnum) const { return OwnsTrophy(tnum); }
    int GetNumberOfTrophiesOwned() const { return static_cast<int>(DoesPlayerOwnTrophies.count()); }
    void SetHasBeatenQuest(int qnum, int status);
    int GetHasPlayerBeatenQuests(int qnum) const;
    bool IsQuestBeaten(int qnum) const { return GetHasPlayerBeatenQuests(qnum) == questBeaten; }
    void SetStandInQuest(int qnum); // its progress from now on is made on a stand-in
    bool IsStandInQuest(int qnum) const;
    void SetStandInQuestsMarked();
    int GetNumberOfQuestsBeaten() const;
    void SetAchievementWon(int row);
    bool GetAchievementWon(int row) const;
    int getNumberOfAchievements() const;

    // The day's decisions: whether a sale runs, with the bonus percentages, and the day's allowances of adverts. Made
    // at load, and again by Offers when the date turns, so that a game left open decides as a restart would.
    void DecideTheDay();
    bool IsDayDecided() const;

    // Sales and special offers. No sale runs beside an offer, so the sale is decided again when one ends. Offers starts
    // offers and ends them. Seconds left are never below 0.
    void SetupSaleIfRequired();
    void SwitchOffSpecialOffer();
    bool IsSaleRunning() const { return CoinsOnSale || TokensOnSale; }
    bool IsSpecialOfferRunning() const { return CoinsOnSpecialOffer || TokensOnSpecialOffer; }
    int SaleSecondsLeft() const; // until the end of its last day
    int SpecialOfferSecondsLeft() const;

    // Schedules the reminders for absence and for the end of a sale or offer. Cancel the old ones first.
    void SetupStandardLocalNotifications() const;

    bool IsPremium() const override { return Premium; }
    bool IsMainWordFound(int word) const override;
    bool IsMainSectionComplete(int section) const override;
    bool OwnsTrophy(int trophy) const override;
    bool IsQuickLetterRevealed(int word, int position) const override;

private:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { SaveAndFlush(); }

    template <typename T>
    void Store(T& field, T value)
    {
        field = value;
        SetNeedToSave(SAVESETTINGS);
    }

    void SaveAndFlush();
    void TickClock(int index);
    void RemindOfEmptyTokens() const;
    SectionStatus WorkOutStatus(int pnum) const;

    int NeedtoSave = NOSAVENEEDED;
    bool forceprefssave = false;
    bool loaded = false;
};

inline PlayerProgress& Player()
{
    return PlayerProgress::comp();
}

} // namespace qorn
