// The game's built-in texts, pictures and sounds, by name: a path inside the resource folder, without its ending.
// A name that does not exist gives nothing and is not logged, since callers try several.
#pragma once

#include "platform/Audio.h"
#include "platform/Graphics.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace qorn {

class Resources {
public:
    Resources(std::filesystem::path folder, Graphics& graphics) : folder(std::move(folder)), graphics(graphics) {}

    // NAME.txt, NAME.json or NAME.fnt.
    std::optional<std::string> LoadText(std::string_view name) const;

    // NAME.mips or NAME.png. It is loaded once and kept until it is unused and UnloadUnused is called. A file that
    // is there but cannot be read as a picture is logged as damaged, the first time it is asked for.
    std::shared_ptr<Texture> LoadTexture(std::string_view name);

    // The same for a texture that has no other name to try: one that is missing is logged too.
    std::shared_ptr<Texture> LoadExpectedTexture(std::string_view name);

    // Whether there is a file for the texture, whether or not it can be read.
    bool HasTexture(std::string_view name) const;

    // NAME.wav.
    std::optional<AudioClip> LoadClip(std::string_view name) const;

    void UnloadUnused();

private:
    std::optional<std::filesystem::path> Locate(std::string_view name, std::string_view ending) const;

    // A picture that is asked for again and again is reported once.
    template <typename... Args>
    void ReportOnce(std::string_view name, fmt::format_string<Args...> format, Args&&... args);

    std::filesystem::path folder;
    Graphics& graphics;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::set<std::string, std::less<>> reported;
};

} // namespace qorn
