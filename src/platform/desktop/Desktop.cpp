#include "platform/desktop/Desktop.h"

#include "platform/Files.h"
#include "platform/desktop/Locations.h"

#include <random>

namespace qorn {

Desktop::Desktop(const std::filesystem::path& dataFolder, std::optional<PixelSize> size, bool developer)
    : window(clock, size, developer), storage(dataFolder, window), graphics(window), platform{clock,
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
    if (auto icon = graphics.DecodeImage(ReadFile(platform.resourceFolder / "AppIcon.png").value_or("")))
        window.surface.SetIcon(std::move(*icon));
}

void Desktop::BeginFrame()
{
    window.WaitForNextFrame();
    audio.Update();
}

} // namespace qorn
