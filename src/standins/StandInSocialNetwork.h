// A social network that writes to the log all that it would have sent.
#pragma once

#include "engine/Component.h"
#include "platform/sdk/SocialSdk.h"

namespace qorn {

class StandInSocialNetwork : public Component, public SocialSdk {
public:
    enum class Outcome { Succeed, Cancel, Fail };

    explicit StandInSocialNetwork(Outcome share) : Component(Stage::Never), share(share) {}

    void Init() override {}
    void ShareLink(const Link& link, ShareAction action) override;
    void LogAppEvent(const std::string& name, float valueToSum, const SdkParameters& parameters) override;

    Outcome share;

private:
    Task AnswerLater(ShareAction action);
};

} // namespace qorn
