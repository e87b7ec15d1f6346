/*
 * Holds the fixed traits of every popup in one constant table: its name, whether it is shown as an
 * event, a page or both, the delay before it comes, and what its X button does. A popup's number
 * is its position in the table, so Of finds a row by plain indexing and All hands out the rows in
 * number order. The compiler checks that order, and nothing changes the table at run time, so
 * there is no set-up to call first. Popup::processXButtonPress reads the close rule from here and
 * picks its way of closing by it.
 */
#include "popups/PopupKind.h"

#include <algorithm>
#include <array>

namespace qorn {
namespace {

using enum popupid;
using enum PopupKind::ShownAs;
using enum PopupKind::CloseRule;

// What the player asked for comes at once. News waits a beat, so that its cause can be seen first.
constexpr float atOnce = 0.005f;
// A hundred times atOnce. Every row that is shown as Page alone has this value, and the atOnce
// rows are all Event or Both.
constexpr float afterABeat = 0.5f;

// Row n must describe the popupid whose value is n, so a new kind goes in at its number, not where
// it reads best. Number 28 has a row of its own, made by a cast, to hold its place: without it
// ACHIEVEMENT_SPECIFIC_WORD_FOUND would slide from 29 to 28, and all after it likewise. Close and
// Resume differ in the puzzle clock, StepBack belongs to SHOWING_ADVERT alone, and Ignore leaves
// the popup up, as while a purchase is processing.
constexpr std::array<PopupKind, PopupKind::count> kinds{{
    {NONE, "NONE", Event, afterABeat, Ignore},
    {MAIN_GAME_PAUSE, "MAIN_GAME_PAUSE", Both, afterABeat, Close},
    {TROPHY_WORD_FOUND, "TROPHY_WORD_FOUND", Event, afterABeat, Resume},
    {SECRET_WORD_FOUND, "SECRET_WORD_FOUND", Event, afterABeat, Resume},
    {QUEST_BEATEN, "QUEST_BEATEN", Event, afterABeat, Resume},
    {THEMED_SECTION_BEATEN, "THEMED_SECTION_BEATEN", Event, afterABeat, Ignore},
    {USE_GOLDEN_GRID, "USE_GOLDEN_GRID", Event, atOnce, Resume},
    {REVEAL_MYSTERY_WORDS, "REVEAL_MYSTERY_WORDS", Event, atOnce, Resume},
    {USE_HINT, "USE_HINT", Event, atOnce, Resume},
    {NOT_ENOUGH_COINS, "NOT_ENOUGH_COINS", Both, atOnce, Resume},
    {NOT_ENOUGH_TOKENS, "NOT_ENOUGH_TOKENS", Both, atOnce, Resume},
    {STORE_MENU, "STORE_MENU", Page, afterABeat, Close},
    {STORE_COINS, "STORE_COINS", Both, atOnce, Close},
    {STORE_TOKENS, "STORE_TOKENS", Both, atOnce, Close},
    {STORE_SPECIALS, "STORE_SPECIALS", Both, afterABeat, Close},
    {SPECIALS_ADVERT, "SPECIALS_ADVERT", Both, afterABeat, Close},
    {QUESTS_MENU, "QUESTS_MENU", Page, afterABeat, Close},
    {PROFILE_MENU, "PROFILE_MENU", Both, atOnce, Close},
    {PROFILE_TROPHIES, "PROFILE_TROPHIES", Page, afterABeat, Close},
    {PROFILE_ACHIEVEMENTS, "PROFILE_ACHIEVEMENTS", Page, afterABeat, Close},
    {PROFILE_SECRETMESSAGE, "PROFILE_SECRETMESSAGE", Page, afterABeat, Close},
    {PROFILE_STATS, "PROFILE_STATS", Both, atOnce, Close},
    {SETTINGS_MENU, "SETTINGS_MENU", Page, afterABeat, Close},
    {SETTINGS_AUDIO, "SETTINGS_AUDIO", Page, afterABeat, Close},
    {SETTINGS_CREDITS, "SETTINGS_CREDITS", Page, afterABeat, Close},
    {SETTINGS_NOTICES, "SETTINGS_NOTICES", Page, afterABeat, Close},
    {SETTINGS_RECORD_BREAKERS, "SETTINGS_RECORD_BREAKERS", Page, afterABeat, Close},
    {SECTION_LOCKED, "SECTION_LOCKED", Both, afterABeat, Close},
    {popupid{28}, "UNUSED", Event, afterABeat, Close},
    {ACHIEVEMENT_SPECIFIC_WORD_FOUND, "ACHIEVEMENT_SPECIFIC_WORD_FOUND", Event, afterABeat, Close},
    {ACHIEVEMENT_SPECIFIC_WORDS_FOUND, "ACHIEVEMENT_SPECIFIC_WORDS_FOUND", Event, afterABeat, Close},
    {ACHIEVEMENT_X_WORDS_FOUND, "ACHIEVEMENT_X_WORDS_FOUND", Event, afterABeat, Close},
    {ACHIEVEMENT_X_SECTIONS_FOUND, "ACHIEVEMENT_X_SECTIONS_FOUND", Event, afterABeat, Close},
    {ACHIEVEMENT_X_SECRETS_FOUND, "ACHIEVEMENT_X_SECRETS_FOUND", Event, afterABeat, Close},
    {ALL_NAMES_FOUND, "ALL_NAMES_FOUND", Event, afterABeat, Close},
    {TIME_INFO, "TIME_INFO", Event, atOnce, Close},
    {SHOW_TROPHY, "SHOW_TROPHY", Page, afterABeat, Close},
    {SHOW_SECTION_REWARD, "SHOW_SECTION_REWARD", Both, atOnce, Ignore},
    {SHOW_QUEST_REWARD, "SHOW_QUEST_REWARD", Both, atOnce, Ignore},
    {PUZZLE_TIME_TRIAL, "PUZZLE_TIME_TRIAL", Event, atOnce, Close},
    {PUZZLE_TIME_TRIAL_WON, "PUZZLE_TIME_TRIAL_WON", Event, atOnce, Ignore},
    {PUZZLE_TIME_TRIAL_LOST, "PUZZLE_TIME_TRIAL_LOST", Event, atOnce, Ignore},
    {BUY_TROPHY, "BUY_TROPHY", Page, afterABeat, Close},
    {GIVE_DAILY_REWARDS, "GIVE_DAILY_REWARDS", Event, afterABeat, Close},
    {DAILY_REWARDS, "DAILY_REWARDS", Page, afterABeat, Close},
    {PURCHASE_FAIL, "PURCHASE_FAIL", Page, afterABeat, Close},
    {PURCHASE_CANCELLED, "PURCHASE_CANCELLED", Page, afterABeat, Close},
    {PURCHASE_TOKENS_SUCCESS, "PURCHASE_TOKENS_SUCCESS", Page, afterABeat, Close},
    {PURCHASE_COINS_SUCCESS, "PURCHASE_COINS_SUCCESS", Page, afterABeat, Close},
    {PURCHASE_SPECIALS_SUCCESS, "PURCHASE_SPECIALS_SUCCESS", Page, afterABeat, Close},
    {PURCHASE_RESTORE_SUCCESS, "PURCHASE_RESTORE_SUCCESS", Page, afterABeat, Close},
    {PURCHASE_TOKENS_PROCESSING, "PURCHASE_TOKENS_PROCESSING", Page, afterABeat, Ignore},
    {PURCHASE_COINS_PROCESSING, "PURCHASE_COINS_PROCESSING", Page, afterABeat, Ignore},
    {PURCHASE_SPECIALS_PROCESSING, "PURCHASE_SPECIALS_PROCESSING", Page, afterABeat, Ignore},
    {PURCHASE_RESTORE_FAIL, "PURCHASE_RESTORE_FAIL", Page, afterABeat, Close},
    {PURCHASE_RESTORE_PROCESSING, "PURCHASE_RESTORE_PROCESSING", Page, afterABeat, Ignore},
    {PRE_STORE_COINS, "PRE_STORE_COINS", Page, afterABeat, Close},
    {PRE_STORE_TOKENS, "PRE_STORE_TOKENS", Page, afterABeat, Close},
    {PRE_STORE_SPECIALS, "PRE_STORE_SPECIALS", Page, afterABeat, Close},
    {SHOWING_ADVERT, "SHOWING_ADVERT", Page, afterABeat, StepBack},
    {FREE_TOKEN, "FREE_TOKEN", Page, afterABeat, Close},
    {SHOWING_CHARTBOOST, "SHOWING_CHARTBOOST", Event, atOnce, Close},
    {MORE_GAMES, "MORE_GAMES", Page, afterABeat, Ignore},
    {PROMOTE_THE_SALE, "PROMOTE_THE_SALE", Both, atOnce, Close},
    {PROMOTE_SPECIALOFFER1, "PROMOTE_SPECIALOFFER1", Both, atOnce, Close},
    {PROMOTE_SPECIALOFFER2, "PROMOTE_SPECIALOFFER2", Both, atOnce, Close},
    {PROMOTE_SPECIALOFFER3, "PROMOTE_SPECIALOFFER3", Both, atOnce, Close},
    {PROMOTE_SPECIALOFFER4, "PROMOTE_SPECIALOFFER4", Both, atOnce, Close},
    {EVERYTHING_FOUND, "EVERYTHING_FOUND", Event, afterABeat, Close},
    {ALL_SECRET_WORDS_FOUND, "ALL_SECRET_WORDS_FOUND", Event, afterABeat, Close},
    {ALL_STANDARD_WORDS_FOUND, "ALL_STANDARD_WORDS_FOUND", Event, afterABeat, Close},
    {USED_UP_FLURRY_ADS, "USED_UP_FLURRY_ADS", Page, afterABeat, Close},
    {FLURRY_ADS_NOT_AVAILABLE, "FLURRY_ADS_NOT_AVAILABLE", Page, afterABeat, Close},
    {FLURRY_ADS_ERROR, "FLURRY_ADS_ERROR", Page, afterABeat, Close},
    {MAIN_MENU_RETURN, "MAIN_MENU_RETURN", Page, afterABeat, Close},
    {KIDS_REPLAY_PUZZLE, "KIDS_REPLAY_PUZZLE", Event, atOnce, Close},
    {PROMOTE_UNLOCKABLE, "PROMOTE_UNLOCKABLE", Event, atOnce, Close},
    {SHOW_BONUSTOKENS_REWARD, "SHOW_BONUSTOKENS_REWARD", Event, atOnce, Ignore},
}};

// Compares addresses, so each row must be the very element its own id points to. That rules out
// swapped rows, duplicates and gaps at once: with USE_HINT (8) and NOT_ENOUGH_COINS (9) exchanged,
// the row at 8 would look up element 9 and the build would stop. A row left out at the end fails
// too, since the array fills up with zeroed rows whose id leads back to element 0.
static_assert(std::ranges::all_of(kinds, [](const PopupKind& kind) { return &kind == &kinds[int(kind.id)]; }),
              "a kind's row is found by its number");

} // namespace

// Gives a reference into the constant table, so callers may keep it for as long as the program
// runs.
const PopupKind& PopupKind::Of(popupid id)
{
    // The bounds check matters for an id cast from a plain number: one past the last row throws
    // std::out_of_range, and so does a negative one, which becomes a huge index in the cast.
    return kinds.at(static_cast<std::size_t>(id));
}

// A view of the table itself, not a copy, with each row's index equal to its id. It includes NONE
// and the placeholder at 28, so a caller that wants only real popups has to skip those two.
std::span<const PopupKind> PopupKind::All()
{
    return kinds;
}

} // namespace qorn
