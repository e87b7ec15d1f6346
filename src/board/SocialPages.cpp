/*
 * Chooses between an app address and a web address by asking the device whether the network's app
 * can be launched.
 */
#include "board/SocialPages.h"

#include "engine/Engine.h"
#include "platform/Device.h"

namespace qorn {

bool IsAppInstalled(std::string_view bundleID)
{
    LogInfo(" ********LaunchOtherApp ");
    try {
        return Host().device.CanLaunch(bundleID);
    } catch (const std::exception& failure) {
        LogInfo("exception{}", failure.what());
        // A query that throws counts as not installed, so the page opens on the web instead.
        return false;
    }
}

void OpenFacebookPage(const std::string& appAddress, const std::string& webAddress)
{
    Host().device.OpenUrl(IsAppInstalled("com.facebook.katana") ? appAddress : webAddress);
}

void OpenTwitterPage(const std::string& appAddress, const std::string& webAddress)
{
    Host().device.OpenUrl(IsAppInstalled("com.twitter.android") ? appAddress : webAddress);
}

} // namespace qorn
