// The kinds of popup, and the few facts about each that the overlay needs before it asks the kind's page.
#pragma once

#include <span>
#include <string_view>

namespace qorn {

// Number 28 is not in use.
enum class popupid {
    NONE,
    MAIN_GAME_PAUSE,
    TROPHY_WORD_FOUND,
    SECRET_WORD_FOUND,
    QUEST_BEATEN,
    THEMED_SECTION_BEATEN,
    USE_GOLDEN_GRID,
    REVEAL_MYSTERY_WORDS,
    USE_HINT,
    NOT_ENOUGH_COINS,
    NOT_ENOUGH_TOKENS,
    STORE_MENU,
    STORE_COINS,
    STORE_TOKENS,
    STORE_SPECIALS,
    SPECIALS_ADVERT,
    QUESTS_MENU,
    PROFILE_MENU,
    PROFILE_TROPHIES,
    PROFILE_ACHIEVEMENTS,
    PROFILE_SECRETMESSAGE,
    PROFILE_STATS,
    SETTINGS_MENU,
    SETTINGS_AUDIO,
    SETTINGS_CREDITS,
    SETTINGS_NOTICES,
    SETTINGS_RECORD_BREAKERS,
    SECTION_LOCKED,
    ACHIEVEMENT_SPECIFIC_WORD_FOUND = 29,
    ACHIEVEMENT_SPECIFIC_WORDS_FOUND,
    ACHIEVEMENT_X_WORDS_FOUND,
    ACHIEVEMENT_X_SECTIONS_FOUND,
    ACHIEVEMENT_X_SECRETS_FOUND,
    ALL_NAMES_FOUND,
    TIME_INFO,
    SHOW_TROPHY,
    SHOW_SECTION_REWARD,
    SHOW_QUEST_REWARD,
    PUZZLE_TIME_TRIAL,
    PUZZLE_TIME_TRIAL_WON,
    PUZZLE_TIME_TRIAL_LOST,
    BUY_TROPHY,
    GIVE_DAILY_REWARDS,
    DAILY_REWARDS,
    PURCHASE_FAIL,
    PURCHASE_CANCELLED,
    PURCHASE_TOKENS_SUCCESS,
    PURCHASE_COINS_SUCCESS,
    PURCHASE_SPECIALS_SUCCESS,
    PURCHASE_RESTORE_SUCCESS,
    PURCHASE_TOKENS_PROCESSING,
    PURCHASE_COINS_PROCESSING,
    PURCHASE_SPECIALS_PROCESSING,
    PURCHASE_RESTORE_FAIL,
    PURCHASE_RESTORE_PROCESSING,
    PRE_STORE_COINS,
    PRE_STORE_TOKENS,
    PRE_STORE_SPECIALS,
    SHOWING_ADVERT,
    FREE_TOKEN,
    SHOWING_CHARTBOOST,
    MORE_GAMES,
    PROMOTE_THE_SALE,
    PROMOTE_SPECIALOFFER1,
    PROMOTE_SPECIALOFFER2,
    PROMOTE_SPECIALOFFER3,
    PROMOTE_SPECIALOFFER4,
    EVERYTHING_FOUND,
    ALL_SECRET_WORDS_FOUND,
    ALL_STANDARD_WORDS_FOUND,
    USED_UP_FLURRY_ADS,
    FLURRY_ADS_NOT_AVAILABLE,
    FLURRY_ADS_ERROR,
    MAIN_MENU_RETURN,
    KIDS_REPLAY_PUZZLE,
    PROMOTE_UNLOCKABLE,
    SHOW_BONUSTOKENS_REWARD,
};

struct PopupKind {
    // An event is queued or opened; a page is pushed on the page stack.
    enum class ShownAs { Event, Page, Both };

    // What the close button and the back key do.
    enum class CloseRule {
        Close,    // the puzzle clock runs again unless the board is heading for the map
        Resume,   // the puzzle clock runs again
        StepBack, // to the page below
        Ignore,   // the kind is left by its own buttons, or by a result
    };

    static constexpr int count = static_cast<int>(popupid::SHOW_BONUSTOKENS_REWARD) + 1;

    static const PopupKind& Of(popupid id);
    static std::span<const PopupKind> All();

    popupid id;
    std::string_view name;
    ShownAs shownAs;
    float startDelay; // seconds between leaving the queue and showing
    CloseRule closeRule;
};

} // namespace qorn
