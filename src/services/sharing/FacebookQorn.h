// Shares a link to the game on the social network, and tells the network of purchases.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/SocialSdk.h"

namespace qorn {

enum class PostKind { SolvedSection, QuestStatus };

class FacebookQorn : public Component, public Single<FacebookQorn> {
public:
    FacebookQorn(SocialSdk& sdk, std::string imageServiceUrl);

    void Init() { sdk.Init(); }
    void Post(const std::string& messagetopost);
    void HandleResult(const std::optional<SocialSdk::ShareResult>& result);

    // The value to sum is the price tier of the last purchase.
    void LogEvent(const std::string& eventName, const SdkParameters& eventParams);

    // Empty when there is no image service.
    std::string PictureAddress(std::string_view name) const;

    PostKind facebookposttype = PostKind::SolvedSection; // of tweets too
    std::string solvedPuzzlePictureName = "A1.png";
    std::function<void(bool success, const std::string&)> postSuccessfulAction = [](bool, const std::string&) {};

private:
    SocialSdk& sdk;
    const std::string imageServiceUrl;
};

} // namespace qorn
