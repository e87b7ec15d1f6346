// What the rules ask of the layers above them.
#pragma once

namespace qorn {

// Popups to be queued. Each value is the number of that kind of popup.
enum class ProgressPopup {
    QUEST_BEATEN = 4,
    ACHIEVEMENT_SPECIFIC_WORD_FOUND = 29,
    ACHIEVEMENT_SPECIFIC_WORDS_FOUND,
    ACHIEVEMENT_X_WORDS_FOUND,
    ACHIEVEMENT_X_SECTIONS_FOUND,
    ACHIEVEMENT_X_SECRETS_FOUND,
    GIVE_DAILY_REWARDS = 43,
    PROMOTE_THE_SALE = 63,
    PROMOTE_SPECIALOFFER1,
    PROMOTE_SPECIALOFFER2,
    PROMOTE_SPECIALOFFER3,
    PROMOTE_SPECIALOFFER4,
    PROMOTE_UNLOCKABLE = 76,
};

// Events to be reported. Each value is the number of that analytics event.
enum class ProgressEvent {
    FE_THEMED_SECTION_UNLOCKED = 0,
    FE_DAILY_REWARD1 = 11,
    FE_DAILY_REWARD2,
    FE_DAILY_REWARD3,
    FE_DAILY_REWARD4,
    FE_DAILY_REWARD5,
    FE_PLAYER_INPUT_METHOD = 25,
};

} // namespace qorn
