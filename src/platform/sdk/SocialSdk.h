// The social network, as the game uses it: sharing a link, and counting events.
#pragma once

#include "platform/sdk/AnalyticsSdk.h"

#include <functional>

namespace qorn {

class SocialSdk {
public:
    struct Link {
        std::string url;
        std::string title;
        std::string description;
        std::string pictureUrl;
    };

    struct ShareResult {
        std::string error;
        bool cancelled = false;
        std::string rawResult;
    };

    using ShareAction = std::function<void(const std::optional<ShareResult>&)>;

    virtual ~SocialSdk() = default;

    virtual void Init() = 0;
    virtual void ShareLink(const Link& link, ShareAction action) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const SdkParameters& parameters) = 0;
};

} // namespace qorn
