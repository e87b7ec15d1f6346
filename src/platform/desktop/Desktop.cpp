/*
 * Builds the desktop's parts and starts each frame. They are built in the header's order: the heap
 * is grown before the parts that allocate from it, and platform, which is given the other parts,
 * comes last.
 */
#include "platform/desktop/Desktop.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/Locations.h"

#include <malloc.h>
#include <sys/mman.h>

#include <random>

namespace qorn {

Desktop::HugePageHeap::HugePageHeap()
{
    constexpr int hugePage = 2 << 20;
    constexpr int room = 40 * hugePage; // only what is touched becomes resident
    // Without mmap, large blocks come from the heap as well, and the trim threshold of 160 MiB is
    // twice the block, so freeing its 80 MiB below leaves them in the heap for later use.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * room);
    if (void* block = std::aligned_alloc(hugePage, room)) {
        madvise(block, room, MADV_HUGEPAGE);
        std::free(block);
    }
}

Desktop::Desktop(const std::filesystem::path& dataFolder, std::optional<PixelSize> size, bool developer)
    : window(clock, size, developer), storage(dataFolder, window), graphics(window),
      audio(window), platform{clock,
                              window,
                              graphics,
                              audio,
                              http,
                              device,
                              storage,
                              dataFolder,
                              FindResourceFolder(),
                              std::random_device()()}
{
    // The game can do without its icon.
    const std::filesystem::path iconFile = platform.resourceFolder / "AppIcon.png";
    try {
        if (auto icon = graphics.DecodeImage(ReadFile(iconFile).value_or("")))
            window.surface.SetIcon(std::move(*icon));
        else
            LogError("The window's icon {} is missing or damaged", iconFile.string());
    } catch (const std::system_error& error) {
        LogError("{}", error.what());
    }
}

void Desktop::BeginFrame()
{
    // The sleep comes first, so that the sound is updated at the moment the frame begins.
    window.WaitForNextFrame();
    audio.Update();
}

} // namespace qorn
