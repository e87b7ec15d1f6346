/*
 * Turns an event id into a named event with its parameters and sends it to the analytics services.
 * A constant table lists, for each event it knows, the keys to send and a function that reads each
 * value. Nothing is read until an event is raised: the entry is then looked up, its functions are
 * called, and the gathered values go out. The values come from the player's record, the
 * configuration, the exchange and facts about the screen supplied through AnalyticsEvents, so game
 * state must be up to date before the event is raised.
 */
#include "ads/analytics/AnalyticsEvents.h"

#include "ads/analytics/AF.h"
#include "ads/analytics/FA.h"
#include "engine/Engine.h"
#include "progress/Calendar.h"
#include "progress/Exchange.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "support/ConfigHandler.h"

#include <variant>

namespace qorn {
namespace {

using Record = PlayerProgress;
using Facts = AnalyticsEvents::ScreenFacts;

// One value to send. The reader is a plain function pointer, which lets the table be a
// compile-time constant while the value is read afresh for each event. A null key marks an unused
// slot.
struct Parameter {
    const char* key = nullptr;
    std::variant<int (*)(), std::string (*)()> read;
};

// Slots that an entry leaves out are filled with null keys, which Gather skips.
// FE_SECTION_COMPLETE uses all seven, so an eighth parameter needs a larger array here or the
// table does not compile.
struct Event {
    flurryEvent id;
    const char* name;
    Parameter parameters[7];
};

// A field of the player's record, or the answer of one of its functions.
template <auto Member>
int OfPlayer()
{
    // std::invoke reads a data member and calls a member function with the same syntax, so both
    // can be named in the table. The result becomes an int, so any fraction would be lost.
    return std::invoke(Member, Player());
}

// The return type follows the member: PurchaseID is passed on as a string, sectionInView as an
// int. It needs an AnalyticsEvents instance, which setUpFlurryAnalyticsEvent checks for before
// anything is read.
template <auto Member>
auto OnScreen()
{
    return AnalyticsEvents::comp().screenFacts().*Member;
}

int TimeOfLastCompleted()
{
    return Player().getPuzzleTime(Player().LastThemedPuzzleCompleted);
}

int TimeOfSectionInView()
{
    return Player().getPuzzleTime(OnScreen<&Facts::sectionInView>());
}

// Sent as 1 or 0. A time equal to the target still counts.
int WasSuperstar()
{
    return TimeOfLastCompleted() <= TextDataCreator::comp().getTTTime(OnScreen<&Facts::sectionInView>());
}

// Sends 0 for tapping, 1 for dragging and 2 for mixed, so reordering the enum would change what is
// reported. Dragging is tested first and wins when both counts have reached 15: 15 drags and 40
// taps give 1. Mixed also covers a player with neither habit yet, such as 3 taps and no drags.
int InputMethod()
{
    enum Method { Tapping, Dragging, Mixed };
    constexpr int habit = 15;
    if (Player().wordsfoundbydragging >= habit)
        return Dragging;
    return Player().wordsfoundbytapping >= habit ? Tapping : Mixed;
}

// A difference of calendar day numbers, not of hours: it is 0 on the first day and 1 from the next
// midnight, however late the player began.
int DaysSinceFirstPlayed()
{
    return Calendar::DayNumber(LocalNow()) - Player().DateFirstPlayed;
}

// The grid's cost is multiplied by the cost of a hint, so a cost of 3 with hints at 20 gives 60.
int GoldenGridPrice()
{
    return OnScreen<&Facts::goldengridcost>() * Player().getcostperhint();
}

int RewardScreenTokens()
{
    return AnalyticsEvents::comp().rewardScreenTokens();
}

int TokensForPost()
{
    return ConfigAmount("NumTokensForFacebookPost");
}

int TokensForTweet()
{
    return ConfigAmount("NumTokensForTweet");
}

std::string PurchaseId()
{
    return OnScreen<&Facts::PurchaseID>();
}

// These readers are named apart from any key, because several events send the same figure under
// different keys: trophiesOwned goes out as "Total number found", "Total trophies owned" and
// "Total number owned".
constexpr auto questsBeaten = OfPlayer<&Record::GetNumberOfQuestsBeaten>;
constexpr auto trophiesOwned = OfPlayer<&Record::GetNumberOfTrophiesOwned>;
constexpr auto achievementsWon = OfPlayer<&Record::getNumberOfAchievements>;
constexpr auto secretWordsFound = OfPlayer<&Record::GetNumberOfSecretWordsFound>;
constexpr auto sectionsCompleted = OfPlayer<&Record::GetNumberOfSectionsCompleted>;

constexpr Parameter coins{"Coins owned", OfPlayer<&Record::Coins>};
constexpr Parameter tokens{"Tokens owned", OfPlayer<&Record::Tokens>};
// The same reader as coins under another key. It too gives the balance at the moment the event is
// raised, so it includes a purchase or a spend only if that has already been booked.
constexpr Parameter coinsNow{"Coins owned now", coins.read};
constexpr Parameter tokensNow{"Tokens owned now", tokens.read};
constexpr Parameter wordsFound{"Words found", OfPlayer<&Record::GetNumberOfWordsFound>};
constexpr Parameter namesFound{"Names found", OfPlayer<&Record::NumberOfNamesFound>};
constexpr Parameter totalTime{"total time in game", OfPlayer<&Record::getMainTime>};
constexpr Parameter lastTrophy{"Trophy number", OfPlayer<&Record::LastTrophyFound>};
constexpr Parameter sectionInView{"Section number", OnScreen<&Facts::sectionInView>};
constexpr Parameter doingTimeTrial{"Doing TT", OnScreen<&Facts::TTStatus>};
constexpr Parameter advertStatus{"Status", OnScreen<&Facts::AdClickedStatus>};
constexpr Parameter flurryPriority{"Flurry priority", OfPlayer<&Record::FlurryRewardedAdsPriority>};
constexpr Parameter vunglePriority{"Vungle priority", OfPlayer<&Record::VungleRewardedAdsPriority>};

// The day is a template argument because a lambda that captured it could not become a plain
// function pointer, which the unary plus asks for. Day 1 reads "day1coinsrewards".
template <int Day>
constexpr Parameter dailyCoins{"Coins reward", +[] { return ConfigInt(fmt::format("day{}coinsrewards", Day)); }};
// The setting is spelt with "token" in the singular, unlike the one for coins: day 1 reads
// "day1tokenrewards".
template <int Day>
constexpr Parameter dailyTokens{"Tokens reward", +[] { return ConfigInt(fmt::format("day{}tokenrewards", Day)); }};
// Packs count from 0 but the coin events from 1, so FE_COINS_PURCHASED_ITEM1 goes with pack 0 and
// FE_COINS_PURCHASED_ITEM5 with pack 4.
template <int Pack>
constexpr Parameter coinsBought{"Coins bought", +[] { return Exchange::comp().GetCoinsForItemNumber(Pack); }};
// Here the events count from 0 as well, so the number in the event's name is the pack's.
template <int Pack>
constexpr Parameter tokensBought{"Tokens bought", +[] { return Exchange::comp().GetTokensForItemNumber(Pack); }};

// An event goes by the name of its id.
#define EVENT(id) flurryEvent::id, #id

// Entries are found by id, so their order is free, but with two entries for one id only the first
// would be used. The name sent is the enumerator's own spelling, so renaming an id also renames
// the event in the reports. An entry without a parameter list, such as FE_FACEBOOK_LIKE, still
// carries the two test fields that Gather adds.
constexpr Event events[] = {
    {EVENT(FE_THEMED_SECTION_UNLOCKED),
     {{"Section number", OfPlayer<&Record::LastSectionUnlocked>},
      {"Total number unlocked", OfPlayer<&Record::HowManyPuzzlesUnlocked>}}},
    {EVENT(FE_SECTION_COMPLETE),
     {{"Section number", OfPlayer<&Record::LastThemedPuzzleCompleted>},
      {"Number completed", sectionsCompleted},
      wordsFound,
      namesFound,
      {"time taken", TimeOfLastCompleted},
      {"Superstar or not", WasSuperstar},
      totalTime}},
    {EVENT(FE_GO_SECTION_COMPLETE), {{"Go Section number", OfPlayer<&Record::GoProgress>}}},
    {EVENT(FE_TROPHY_FOUND), {lastTrophy, {"Total number found", trophiesOwned}}},
    {EVENT(FE_QUEST_BEATEN), {{"Number", questsBeaten}}},
    {EVENT(FE_ACHIEVEMENT_COMPLETED),
     {{"Achievement just won", OfPlayer<&Record::LastAchievementWon>}, {"Number", achievementsWon}}},
    {EVENT(FE_SECRET_WORD_FOUND),
     {{"Word number found", OfPlayer<&Record::LastSecretWordFound>}, {"Number", secretWordsFound}}},
    {EVENT(FE_MORE_GAMES_CLICKED)},
    {EVENT(FE_TT_ATTEMPTED), {sectionInView, tokens}},
    {EVENT(FE_TT_WON), {sectionInView, {"time taken", TimeOfSectionInView}}},
    {EVENT(FE_TT_LOST), {sectionInView}},
    {EVENT(FE_DAILY_REWARD1), {dailyCoins<1>, dailyTokens<1>, coins, tokens}},
    {EVENT(FE_DAILY_REWARD2), {dailyCoins<2>, dailyTokens<2>, coins, tokens}},
    {EVENT(FE_DAILY_REWARD3), {dailyCoins<3>, dailyTokens<3>, coins, tokens}},
    {EVENT(FE_DAILY_REWARD4), {dailyCoins<4>, dailyTokens<4>, coins, tokens}},
    {EVENT(FE_DAILY_REWARD5), {dailyCoins<5>, dailyTokens<5>, coins, tokens}},
    {EVENT(FE_POSTED_TO_FACEBOOK), {{"Tokens reward", TokensForPost}, tokens}},
    {EVENT(FE_TWEETED_TO_TWITTER), {{"Tokens reward", TokensForTweet}, tokens}},
    {EVENT(FE_PROGRESS_PAGE_SHOWN), {wordsFound, namesFound, totalTime}},
    {EVENT(FE_TIME_BUTTON_PRESSED), {totalTime}},
    {EVENT(FE_QUESTS_PAGE_SELECTED), {{"total quests beaten", questsBeaten}}},
    {EVENT(FE_TROPHIES_PAGE_SELECTED), {{"Total trophies owned", trophiesOwned}}},
    {EVENT(FE_ACHIEVEMENTS_PAGE_SELECTED), {{"Total achievements gained", achievementsWon}}},
    {EVENT(FE_SECRET_MESSAGE_PAGE_SELECTED), {{"Secret words found", secretWordsFound}}},
    {EVENT(FE_STATS_PAGE_SELECTED),
     {{"Number of sections completed", sectionsCompleted}, wordsFound, namesFound, totalTime}},
    {EVENT(FE_PLAYER_INPUT_METHOD), {{"Player input method", InputMethod}}},
    {EVENT(FE_FACEBOOK_LIKE)},
    {EVENT(FE_TWITTER_FOLLOW)},
    {EVENT(FE_PURCHASE_MADE),
     {{"Date first played", OfPlayer<&Record::DateFirstPlayed>},
      {"Days since first played", DaysSinceFirstPlayed},
      {"PurchaseID", PurchaseId},
      {"Lifetime Tokens Purchased", OfPlayer<&Record::TotalTokensPurchased>},
      {"Lifetime Coins Purchased", OfPlayer<&Record::TotalCoinsPurchased>},
      {"Lifetime IAP Value", OfPlayer<&Record::lifetimeIAPvalue>}}},
    {EVENT(FE_TOKEN_HUD_ICON_CLICKED), {tokens}},
    {EVENT(FE_COIN_HUD_ICON_CLICKED), {coins}},
    {EVENT(FE_TOKENS_PURCHASED_ITEM0), {tokensNow, tokensBought<0>}},
    {EVENT(FE_TOKENS_PURCHASED_ITEM1), {tokensNow, tokensBought<1>}},
    {EVENT(FE_TOKENS_PURCHASED_ITEM2), {tokensNow, tokensBought<2>}},
    {EVENT(FE_TOKENS_PURCHASED_ITEM3), {tokensNow, tokensBought<3>}},
    {EVENT(FE_COINS_PURCHASED_ITEM1), {coinsNow, coinsBought<0>}},
    {EVENT(FE_COINS_PURCHASED_ITEM2), {coinsNow, coinsBought<1>}},
    {EVENT(FE_COINS_PURCHASED_ITEM3), {coinsNow, coinsBought<2>}},
    {EVENT(FE_COINS_PURCHASED_ITEM4), {coinsNow, coinsBought<3>}},
    {EVENT(FE_COINS_PURCHASED_ITEM5), {coinsNow, coinsBought<4>}},
    {EVENT(FE_STORE_MENU_CLICKED), {coins, tokens}},
    {EVENT(FE_COINS_MENU_CLICKED), {coins}},
    {EVENT(FE_TOKENS_MENU_CLICKED), {tokens}},
    {EVENT(FE_SPECIALS_MENU_CLICKED)},
    {EVENT(FE_NEW_REWARDED_AD_CLICKED), {advertStatus, flurryPriority, vunglePriority}},
    {EVENT(FE_NEW_REWARDED_AD_WATCHED),
     {tokensNow,
      {"Tokens rewarded", OfPlayer<&Record::LastTokenReward>},
      advertStatus,
      flurryPriority,
      vunglePriority}},
    {EVENT(FE_NEW_REWARDSCREENREWARDED_AD_WATCHED), {tokensNow, {"Tokens rewarded", RewardScreenTokens}}},
    {EVENT(FE_GET_MORE_COINS_POPUP_SHOWN), {coins}},
    {EVENT(FE_GET_MORE_TOKENS_POPUP_SHOWN), {tokens}},
    {EVENT(FE_GET_MORE_COINS_OK_CLICKED), {coins}},
    {EVENT(FE_GET_MORE_TOKENS_OK_CLICKED), {tokens}},
    {EVENT(FE_BUY_COIN_DOUBLER_AD_SHOWN)},
    {EVENT(FE_BUY_COIN_DOUBLER_AD_CLICKED)},
    {EVENT(FE_COINDOUBLER_PURCHASED), {coins}},
    {EVENT(FE_REMOVEADS_PURCHASED)},
    {EVENT(FE_CHARTBOOST_INTERSTITIAL_CLICK)},
    {EVENT(FE_BOUGHT_TROPHY), {lastTrophy, {"Total number owned", trophiesOwned}}},
    {EVENT(FE_QUEST_BOUGHT), {{"Which one bought", OfPlayer<&Record::LastQuestBeaten>}, {"Number", questsBeaten}}},
    {EVENT(FE_SECRET_WORD_BOUGHT),
     {{"Word number bought", OfPlayer<&Record::LastSecretWordFound>}, {"Number", secretWordsFound}}},
    {EVENT(FE_USED_GOLDEN_GRID), {{"Coins spent", GoldenGridPrice}, coinsNow, doingTimeTrial}},
    {EVENT(FE_USED_HINT), {coinsNow, doingTimeTrial}},
    {EVENT(FE_SALE_POPUP_SHOWN), {coins, tokens}},
    {EVENT(FE_SALE_POPUP_CLICKED), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER1_POPUP_SHOWN), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER1_POPUP_CLICKED), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER2_POPUP_SHOWN), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER2_POPUP_CLICKED), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER3_POPUP_SHOWN), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER3_POPUP_CLICKED), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER4_POPUP_SHOWN), {coins, tokens}},
    {EVENT(FE_SPECIALOFFER4_POPUP_CLICKED), {coins, tokens}},
};

#undef EVENT

// Calls the readers in the order of the table, so the parameters keep that order after the two
// common ones.
FAA::EventParameters Gather(const Event& event)
{
    FAA::EventParameters gathered;
    // These two go with every event, so that any figure can be split by test group.
    gathered.Add("AorB", Player().AorB);
    gathered.Add("ABTestNumber", Player().ABTestNumber);
    // Goes through all seven slots and skips the unused ones. The generic lambda is compiled once
    // for int readers and once for string readers, so Add has to accept both.
    for (const Parameter& parameter : event.parameters)
        if (parameter.key)
            std::visit([&](auto read) { gathered.Add(parameter.key, read()); }, parameter.read);
    return gathered;
}

} // namespace

void AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent fEvent)
{
    const Event* event = std::ranges::find(events, fEvent, &Event::id);
    // An id that is not in the table is dropped without a message, and so is any event raised
    // before the instance exists. This has to come before Gather, since some readers go through
    // that instance.
    if (event == std::end(events) || !instance())
        return;

    // Gathered once, so that the analytics service and the purchase handler below get the same
    // values.
    const FAA::EventParameters parameters = Gather(*event);
    FAAManager::system::LogEvent(event->name, parameters, false);

    // The attribution service hears of this one event only, with a single parameter under its own
    // key in place of the gathered ones. The check for an instance makes the service optional.
    if (fEvent == flurryEvent::FE_THEMED_SECTION_UNLOCKED && Common::AF::instance())
        Common::AF::comp().TrackRichEvent(
            event->name, SdkParameters{{"Number Unlocked", std::to_string(Player().HowManyPuzzlesUnlocked())}});
    // A purchase is also passed to onSocialEvent, after it has been logged.
    if (fEvent == flurryEvent::FE_PURCHASE_MADE)
        comp().onSocialEvent(event->name, parameters);
}

} // namespace qorn
