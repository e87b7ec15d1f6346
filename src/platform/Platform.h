// Everything that the game needs of the device, gathered in one place. desktop/ provides it for a real window,
// headless/ for tests and scripted play; whoever builds it keeps the parts alive for as long as the game runs.
#pragma once

#include <cstdint>
#include <filesystem>

namespace qorn {

class Audio;
class Clock;
class Device;
class Graphics;
class Http;
class PreferenceStorage;
class Window;

struct Platform {
    Clock& clock;
    Window& window;
    Graphics& graphics;
    Audio& audio;
    Http& http;
    Device& device;
    PreferenceStorage& preferenceStorage;
    std::filesystem::path dataFolder;     // the player's: the save and all caches
    std::filesystem::path resourceFolder; // the game's own, read only
    std::uint32_t randomSeed = 1;
};

} // namespace qorn
