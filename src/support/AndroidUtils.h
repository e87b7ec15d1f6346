// Facts about this build of the game, and flags of the store's game services.
#pragma once

#include "engine/Engine.h"
#include "platform/Device.h"

namespace qorn {

class AndroidUtils : public Component, public Single<AndroidUtils> {
public:
    AndroidUtils() : Component(Stage::Never) {}

    std::string bundleid = "com.brellwick.qorn";
    bool isAmazonBuild = false; // for the alternative app store
    bool fromBoot = true;
    bool fromLBorAchievements = false;
    bool fbInitForLowSpecKindle = false;

    static bool getLowSpecKindle()
    {
        const std::string model = Host().device.Model();
        return model.find("KFTT") != std::string::npos || model.find("KFOT") != std::string::npos;
    }
};

class GooglePlayHelper : public Component, public Single<GooglePlayHelper> {
public:
    GooglePlayHelper() : Component(Stage::Never) {}

    bool fromPopupSignIn = false;
    bool signInError = false;
    std::string signInErrorStr;

    static void ShowGooglePlayPopup() { AndroidUtils::comp().fromBoot = false; }
};

} // namespace qorn
