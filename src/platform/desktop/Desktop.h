// The whole device for a game in a window. Throws std::runtime_error, with a sentence for the player, when a part
// that the game cannot do without is missing.
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/GlGraphics.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SqliteStorage.h"
#include "platform/desktop/SystemClock.h"

namespace qorn {

class Desktop {
public:
    Desktop(const std::filesystem::path& dataFolder, std::optional<PixelSize> size, bool developer);

    const Platform& AsPlatform() const { return platform; }

    // Sleeps until the next frame is due.
    void BeginFrame();

private:
    // Fresh memory costs a page fault every 4 KiB, and a software driver keeps the atlas in it: that was a third of
    // the start-up. So, before anything else, the heap is grown and asked for in huge pages.
    struct HugePageHeap {
        HugePageHeap();
    };

    HugePageHeap heap;
    SystemClock clock;
    SdlWindow window;
    SqliteStorage storage;
    WindowGraphics graphics;
    SdlAudio audio;
    CurlHttp http;
    DesktopDevice device;
    const Platform platform;
};

} // namespace qorn
