/*
 * Builds a link post from the player's progress, hands it to the social SDK and reports a
 * successful share through postSuccessfulAction. Post chooses the title and picture by
 * facebookposttype, and the SDK's answer comes back through HandleResult.
 */
#include "services/sharing/FacebookQorn.h"

#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "support/TextHandler.h"

#include <fmt/core.h>

namespace qorn {
namespace {

constexpr int questsPerStatusLevel = 3;

} // namespace

FacebookQorn::FacebookQorn(SocialSdk& sdk, std::string imageServiceUrl)
    : Component(Stage::Never), sdk(sdk), imageServiceUrl(std::move(imageServiceUrl))
{
}

std::string FacebookQorn::PictureAddress(std::string_view name) const
{
    return imageServiceUrl.empty() ? "" : fmt::format("{}/images/{}", imageServiceUrl, name);
}

void FacebookQorn::Post(const std::string& messagetopost)
{
    SocialSdk::Link link{.url = Message("facebooklinkURLMess"), .description = messagetopost};
    if (facebookposttype == PostKind::SolvedSection) {
        link.title = TextDataCreator::comp().getName(Player().LastThemedPuzzleCompleted);
        link.pictureUrl = PictureAddress(solvedPuzzlePictureName);
    } else {
        // Levels start at 1 and rise with every third quest: 0 to 2 beaten give level 1, 3 give
        // level 2, and 7 give 7 / 3 + 1 = 3.
        const int level = Player().GetNumberOfQuestsBeaten() / questsPerStatusLevel + 1;
        link.title = Message(fmt::format("statuslevel{}Mess", level));
        link.pictureUrl = PictureAddress("icon_1024x512.png");
    }
    sdk.ShareLink(link, [this](const auto& result) { HandleResult(result); });
}

void FacebookQorn::HandleResult(const std::optional<SocialSdk::ShareResult>& result)
{
    // A missing result, an error, a cancellation or an empty raw answer ends here silently, so
    // whoever sets postSuccessfulAction hears of successes only.
    if (result && result->error.empty() && !result->cancelled && !result->rawResult.empty())
        postSuccessfulAction(true, "");
}

void FacebookQorn::LogEvent(const std::string& eventName, const SdkParameters& eventParams)
{
    sdk.LogAppEvent(eventName, static_cast<float>(Player().lastPurchasedIAPTier), eventParams);
}

} // namespace qorn
