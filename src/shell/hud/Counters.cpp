// Info: the texts of the coins, tokens, progress and time.
#include "shell/hud/Info.h"

#include "board/Grid.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/Calendar.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/lessons/Tutorials.h"

#include <fmt/core.h>

namespace qorn {
namespace {

// The gap from which AnimateVCText stops counting and jumps.
constexpr int tooManyCoinsToCount = 100;

// The modes are asked in order of precedence: a running time trial hides the others, and names
// come before kids. In goMode the text is empty.
std::string Progress()
{
    const PlayerProgress& player = Player();
    if (const Example& game = Example::comp(); game.TTStatus == TimeTrial::Running) {
        const int words = TextDataCreator::comp().getNumWords(Grid::comp().CurrentSection());
        // Looks at the first entries alone, as many as the section has words, so whatever the
        // status array holds beyond them is not counted.
        return fmt::format("{}/{}", std::ranges::count(std::span(game.tempWordStatus).first(words), true), words);
    }
    if (Words::comp().nameMode)
        return fmt::format("{}/{}", player.NumberOfNamesFound, MainSet::names);
    if (PlayMode::comp().kidsMode)
        return fmt::format("{}/{}", player.GetNumberOfWordsFound(), KidsSet::words);
    if (PlayMode::comp().goMode)
        return {};

    // Whole hundredths of a per cent, rounded down, so 100% appears only when all words are found.
    // With 3000 words, 1000 found give 3333 and "33.33%", and 1500 give 5000 and "50%", since the
    // g format drops trailing zeros.
    const int hundredths = player.GetNumberOfWordsFound() * 10'000 / MainSet::words;
    return fmt::format("{:g}%", hundredths / 100.0);
}

} // namespace

void Info::UpDateVCText()
{
    if (!vcText)
        return;
    // Shows the running count, which may still lag behind Coins while AnimateVCText catches up.
    vcText->SetText(std::to_string(Player().coinsshowing));
    WriteTokens();
}

void Info::UpDateTokenText()
{
    if (!tokensText)
        return;
    PlayerProgress& player = Player();
    // TokenTime is a second of the day. Once it has passed and the player is still below the
    // limit, a new time is worked out and saved before the text is written, so that the countdown
    // starts afresh.
    if (player.Tokens < player.MaxRegenTokens && player.TokenTime < LocalNow().SecondOfDay()) {
        player.CalcNewTokenTime();
        player.SetMainTimeSave();
    }
    WriteTokens();
}

void Info::WriteTokens()
{
    const PlayerProgress& player = Player();
    if (player.Tokens >= player.MaxRegenTokens)
        return tokensText->SetText(std::to_string(player.Tokens));
    // With TokenTime 36000 and the clock at 35900, 100 seconds are left. The floor of zero matters
    // when UpDateVCText comes here after the time has passed, since it works out no new one.
    const int secondsLeft = std::max(player.TokenTime - LocalNow().SecondOfDay(), 0);
    tokensText->SetText(fmt::format("{} ({})", player.Tokens, PlayerProgress::makeasmalltimestring(secondsLeft)));
}

void Info::UpDateProgressText()
{
    progressText->SetText(Progress());
}

void Info::UpDateTimeText()
{
    timeText->SetText(Player().getTimeString());
}

void Info::UpDateTTTimeText()
{
    // Writes to the same text as UpDateTimeText, so the later call wins.
    timeText->SetText(Calendar::ClockText(Example::comp().TTTime));
}

// The count waits while the player's eyes are on something else.
void Info::AnimateVCText()
{
    // Returning here also holds back the reward timer below, not just the count.
    if (Popup::comp().doingQuestPopup() || Tutorials::comp().doingTutorial)
        return;
    PlayerProgress& player = Player();
    player.lastCoinsRewardshowtime = std::max(player.lastCoinsRewardshowtime - Time().deltaTime, 0.0f);
    if (player.coinsshowing < player.Coins) {
        ++player.coinsshowing;
        // The gap is measured after the step. From 100 towards 200, 99 remain and the count goes
        // on one by one; towards 201, 100 remain and it jumps to the end.
        if (player.Coins - player.coinsshowing >= tooManyCoinsToCount)
            player.coinsshowing = player.Coins;
    }
    vcText->SetText(std::to_string(player.coinsshowing));
}

} // namespace qorn
