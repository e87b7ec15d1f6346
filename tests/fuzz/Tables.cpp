// The input as the configuration, the messages, the quests, the achievements, the shop and the save, all at once.
// A table that refuses it is the built-in one. The rules then play a few days on what was loaded.
#include "fuzz/Rig.h"
#include "progress/Achievements.h"
#include "progress/Exchange.h"
#include "progress/Offers.h"
#include "progress/PlayerProgress.h"
#include "progress/Progress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "support/ConfigHandler.h"
#include "support/TextHandler.h"

namespace qorn {
namespace {

// Reading the puzzle takes longer than all the rest, so it stays while each input has a scene of its own.
struct PuzzleRig : Rig {
    PuzzleRig() : Rig({"is malformed"})
    {
        Spawn<PlayMode>("mode").Object().KeepAcrossScenes();
        Spawn<TextDataCreator>("puzzles").Object().KeepAcrossScenes();
        TextDataCreator::comp().setupText();
        Engine::comp().scenes.Register("Rules", SpawnProgress);
    }
};

void Load(std::string_view input)
{
    Prefs().DeleteAll();
    for (const std::string_view line : Split(input, "\n"))
        if (const auto cells = Split(line, "\t"); cells.size() == 2)
            Prefs().SetInt(cells[0], ParseInt(cells[1]).value_or(0));

    Player().DecideAorBConsideringSaveState();
    Kestrune::ConfigHandler::Init(fmt::format("{}\n{}", input, Data::GetBuiltInText("config").value()));
    Data::LoadTable("QORN_Text", [](auto text) { return Kestrune::TextHandler::SetUpTextFile(text, "ENGLISH"); });
    Quests::comp().setupQuests();
    Achievements::comp().setupAchievements();
    Exchange::comp().setupExchange();
    Player().LoadProgress();
}

void PlaySection(int section)
{
    const TextDataCreator& puzzles = TextDataCreator::comp();
    Quests& quests = Quests::comp();
    quests.ensureCurrentQuestsAreBeatable();
    Player().OpenMiniPuzzle(section);
    for (int word = 0; word < puzzles.getNumWords(section); ++word) {
        Player().IncMainTime();
        Player().IncPuzzleTime(section);
        Player().SetWordFound(puzzles.GetWordNumInWholePuzzle(section, word), static_cast<WordDirectionType>(word % 3),
                              puzzles.getWordNoSpaces(section, word), section);
        quests.QuestTimeProgressed();
    }
    for (int slot = 0; slot < Quests::slots; ++slot) {
        quests.checkIfTopBottomOrSideRow(slot);
        quests.findNameofValidQuestforSlotNum(slot);
    }
    for (const int perCent : Achievements::comp().getAchievementPerCent())
        Require(perCent >= 0 && perCent <= 100, "an achievement is from 0 to 100 per cent done");
}

// Play alone would reach only the first rows of the table.
void SkipThroughQuests()
{
    Quests& quests = Quests::comp();
    for (int row = 0; row < std::ssize(quests.questdata); ++row) {
        quests.checkIfTopBottomOrSideRow(row % Quests::slots);
        quests.findNameofValidQuestforSlotNum(row % Quests::slots);
        if (row % Quests::slots == 0) {
            quests.ensureCurrentQuestsAreBeatable();
            quests.DealWithQuestsAfterWordFound();
            quests.QuestTimeProgressed();
        }
        quests.SetQuestBeaten(row);
    }
}

void Shop()
{
    const Exchange& shop = Exchange::comp();
    for (int pack = 0; pack <= shop.HowManyItems(); ++pack) {
        Require(shop.GetCoinsForItemNumber(pack) >= 0 && shop.GetTokensForItemNumber(pack) >= 0,
                "a pack takes nothing");
        Player().LogCoinsPurchase(shop.GetCoinsForItemNumber(pack));
        Player().GiveTokens(shop.GetTokensForItemNumber(pack));
        Player().AddtolifetimeIAPvalue(shop.Product(shop.GetItemID(pack)).Tier());
    }
    Player().SpendCoins(Player().Coins);
    Player().SetTokens(0);
}

void PassTime(Rig& rig, double seconds)
{
    rig.clock.Advance(seconds);
    Player().DecTokenTime();
    Player().SetupSaleIfRequired();
    Offers::comp().DealWithGivingDailyRewards();
    Offers::comp().SeeIfPromoteASaleOrSpecialOfferPopup();
    Player().SetupStandardLocalNotifications();
    Player().IncreaseCoins(Offers::RewardForDay(Player().TodaysDayNum).coins);
    PlayerProgress::makeatimestring(Player().SaleSecondsLeft());
    PlayerProgress::makeatimestring(Player().SpecialOfferSecondsLeft());
    Require(Player().Coins >= 0 && Player().Tokens >= 0, "no balance is negative");
}

} // namespace

void Fuzz(std::string_view input)
{
    static PuzzleRig rig;
    rig.clock.SetNow(DateTime{2027, 1, 4, 23}.ToLocalTime());
    Time().time = 0; // each input takes days, and no game is left running for the sum of them
    rig.download = [input](std::string_view) { return std::string(input); };
    Engine::comp().scenes.Load("Rules");
    rig.Step();

    Load(input);
    Offers::comp().screen = [] { return OfferScreen{.onMap = true}; };
    for (const int section : {MainSet::firstSection, MainSet::firstSection + 1, 0}) {
        PassTime(rig, 400);
        PlaySection(section);
        Shop();
        PassTime(rig, 86400);
    }
    SkipThroughQuests();
}

} // namespace qorn
