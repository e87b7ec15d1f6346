/*
 * Downloads the pictures for a post into memory and the data folder, and gives tokens after a
 * tweet. Both downloads wait in Keep, a frame at a time. The reward depends on the post kind that
 * FacebookQorn holds.
 */
#include "services/sharing/Twitter.h"

#include "ads/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "services/sharing/FacebookQorn.h"
#include "support/ConfigHandler.h"
#include "support/Download.h"
#include "support/FileHelper.h"

namespace qorn {
namespace {

// The request is taken by value, so the coroutine shares its ownership across the waits. The bytes
// are a reference and must outlive the task.
Task Keep(std::shared_ptr<HttpRequest> download, std::string& bytes, const char* fileName)
{
    while (!download->IsDone())
        co_await NextFrame();

    bytes = download->body;
    if (!VelmoraWebRequestExtensions::IsAnyError(*download))
        Toolbox::FileHelper::SaveBytes(Host().dataFolder / fileName, bytes);
}

// A rewarded tweet is followed by a run of unrewarded ones.
void CountSectionTweet(PlayerProgress& player)
{
    const int tweets = player.NumTwitterTweets + 1;
    if (tweets == 1)
        player.GiveTokens(ConfigAmount("NumTokensForTweet"));
    // If NumTweetsForFreeToken is 5, the first tweet pays, the next four are counted, and the
    // sixth sets the count to 0, so that the seventh pays again.
    player.SetNumTwitterTweets(tweets > 1 && tweets > ConfigInt("NumTweetsForFreeToken") ? 0 : tweets);
}

} // namespace

Task Twitter::getIconBytes(std::string path)
{
    const auto download = Host().http.Get(std::move(path));
    co_await Keep(download, iconImg, "iconImage.png");
    LogInfo("Share icon: error \"{}\", folder {}", download->error, Host().dataFolder.string());
}

Task Twitter::getPuzzleImageBytes(std::string path)
{
    const auto download = Host().http.Get(std::move(path));
    co_await Keep(download, puzzleImg, "puzzleImage.png");
}

void Twitter::doTweetSuccessStuff()
{
    if (FacebookQorn::comp().facebookposttype == PostKind::SolvedSection)
        CountSectionTweet(Player());
    else
        Player().GiveTokens(ConfigAmount("NumTokensForQuestTweet"));
    AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_TWEETED_TO_TWITTER);
}

} // namespace qorn
