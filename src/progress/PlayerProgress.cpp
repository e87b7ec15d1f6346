// Starting, saving and settings. The record's other duties are in Economy.cpp, Finds.cpp, Offers.cpp and
// Notifications.cpp.
#include "progress/PlayerProgress.h"

#include "engine/Engine.h"
#include "progress/Calendar.h"
#include "progress/Edition.h"
#include "progress/Offers.h"
#include "puzzle/TextDataCreator.h"

namespace qorn {
namespace {

// Volumes are saved as whole thousandths: 0.5 becomes 500 and is divided back at load. The cast
// drops the rest, so 0.2567 is saved as 256.
constexpr float volumeSteps = 1000;

// A player who refused the first form of the rating prompt is asked once more, this many sections later.
constexpr int sectionsBeforeAskingAgain = 2;

} // namespace

void PlayerProgress::ChooseAorB()
{
    // An even second gives 0 and an odd one 1.
    AorB = LocalNow().second & 1;
}

void PlayerProgress::DecideAorBConsideringSaveState()
{
    // The fresh choice stands only if no group was saved. A saved value outside the range is
    // clamped, so 7 becomes 1.
    ChooseAorB();
    if (Prefs().HasKey("AorB"))
        AorB = std::clamp(Prefs().GetInt("AorB"), 0, 1);
}

void PlayerProgress::InitialisePlayerProgress()
{
    // These three values survive the reset. Each assignment below replaces one base class only, so
    // the signals, the save marks and the loaded flag keep their state.
    PlayerRecord fresh;
    fresh.AorB = AorB;
    fresh.PromoOrSocial = PromoOrSocial;
    fresh.SpecialOfferTimeStamp = SpecialOfferTimeStamp;
    static_cast<PlayerRecord&>(*this) = fresh;
    static_cast<PlayerSession&>(*this) = {};
    static_cast<Tuning&>(*this) = Tuning::FromConfig();

    Coins = ConfigAmount("InitialCoins");
    Tokens = Premium ? 0 : ConfigAmount("InitialTokens");
    RewardedTokens = ConfigAmount("RewardedTokens");
    TokenTime = TimeToNewToken[0];
    NoAdverts = !Edition::Of(*this).adverts;
    DateFirstPlayed = Calendar::DayNumber(LocalNow());
    Offers::RefillAdvertAllowances();
}

void PlayerProgress::LoadProgress(bool isAmazonBuild)
{
    TextDataCreator::comp().player = this;
    InitialisePlayerProgress();
    // Set before the first save below, which SaveProgress would otherwise refuse.
    loaded = true;

    if (ExistsIn(Prefs())) {
        Read(Prefs());
        musicVolume = static_cast<float>(MusicVol) / volumeSteps;
        sfxVolume = static_cast<float>(SFXVol) / volumeSteps;
        SetupMiniPuzzleStatus();
        if (TokenTime < 0)
            CalcNewTokenTime();
        if (NoMoreRateThisApp && !NoMoreRateThisAppv2point0)
            howmanysectionsbeforeratethisapp = GetNumberOfSectionsCompleted() + sectionsBeforeAskingAgain;
    } else {
        SetToSaveEverything();
        SaveProgress();
    }

    // An expired offer has to be gone before DecideTheDay, or it would hold off today's sale.
    if (IsSpecialOfferRunning() && SpecialOfferSecondsLeft() == 0)
        SwitchOffSpecialOffer(); // it ran out while the game was closed
    DecideTheDay();
    // These counts last for one run only, so they are rebuilt from the found sets.
    NumberOfWordsFound = static_cast<int>(WordsFound.count());
    NumberOfKidsWordsFound = static_cast<int>(KidsWordsFound.count());
    NumberOfNamesFound = static_cast<int>(RealNamesFound.count());
    if (isAmazonBuild) {
        TapjoyOn = false;
        VelmoraRewardedAdsPriority = 0;
    }
}

// Before the load the record is blank, and writing it would wipe the save.
void PlayerProgress::SaveProgress()
{
    // The marks are kept on this return, so a change made before the load is still written later.
    if (NeedtoSave == NOSAVENEEDED || !loaded)
        return;

    if (NeedtoSave & SAVESETTINGS) {
        MusicVol = static_cast<int>(musicVolume * volumeSteps);
        SFXVol = static_cast<int>(sfxVolume * volumeSteps);
        timestamp = GetTimeStamp();
    }
    // Renewed ahead of the write, so that the new time is what gets saved.
    if (TokenTime < 0)
        CalcNewTokenTime();
    // The marks are cleared before Write runs, so a section marked later is left for the next
    // save.
    Write(Prefs(), std::exchange(NeedtoSave, NOSAVENEEDED));
    if (std::exchange(forceprefssave, false))
        Prefs().Flush();
}

void PlayerProgress::SaveAndFlush()
{
    SetMainTimeSave();
    // This goes through Store and so marks the settings too. SaveProgress therefore has something
    // to write, and refreshes the volumes and the timestamp, even if nothing else changed.
    ForcePrefsSave();
    SaveProgress();
}

void PlayerProgress::OnApplicationPause(bool paused)
{
    if (paused)
        SaveAndFlush();
}

void PlayerProgress::OnApplicationFocus(bool focused)
{
    if (!focused)
        SaveAndFlush();
}

// Others may have paid out what they owed after this heard of the quit.
void PlayerProgress::OnDestroy()
{
    SaveAndFlush();
    // The puzzles may already be gone at shutdown, or may point to another player, which must stay
    // set.
    if (TextDataCreator* puzzles = TextDataCreator::instance(); puzzles && puzzles->player == this)
        puzzles->player = nullptr;
}

int PlayerProgress::GetTimeStamp()
{
    return Calendar::TimeStamp(LocalNow());
}

void PlayerProgress::Setvisualstyle(int style)
{
    Store(visualstyle, std::clamp(style, 0, visualStyles - 1));
    onStyleChanged();
}

// Both flags are needed: GetNoMoreRateThisApp reads the second, and LoadProgress takes the first
// without the second as a reason to ask again.
void PlayerProgress::SetNoMoreRateThisApp()
{
    Store(NoMoreRateThisApp, true);
    Store(NoMoreRateThisAppv2point0, true);
}

bool PlayerProgress::GetNoAdverts() const
{
    return NoAdverts || PlayMode::comp().kidsMode;
}

int PlayerProgress::getcostperhint() const
{
    return PlayMode::comp().goMode ? costpergohint : costperhint;
}

} // namespace qorn
