/*
 * Loads the main scene at once when the download is skipped, else after it has completed, with or
 * without a bundle.
 */
#include "shell/boot/Boot.h"

#include "engine/Engine.h"
#include "shell/boot/DataDownload.h"
#include "support/AndroidUtils.h"

namespace qorn {

Task Boot::Run() const
{
    if (!devSkipDownload) {
        // The text may stand anywhere in the id.
        const bool isLive = AndroidUtils::comp().bundleid.find("com.brellwick") != std::string::npos;
        DataDownload::comp().BeginDownload(isLive);
        co_await DataDownload::comp().WaitUntilCompleted();
        co_await NextFrame();
    }
    Engine::comp().scenes.Load("Main");
}

} // namespace qorn
