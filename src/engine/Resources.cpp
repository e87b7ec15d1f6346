/*
 * Turns resource names into files under one folder and loads them as texts, textures or clips.
 * Each lookup goes through Locate, so a refused name looks the same to callers as a missing file.
 * Loaded textures are shared through a map that holds a pointer of its own; failures are not
 * stored there, so a later request tries the disk again.
 */
#include "engine/Resources.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace qorn {

std::optional<std::string> Resources::LoadText(std::string_view name) const
{
    for (const char* ending : {".txt", ".json", ".fnt"})
        if (const auto file = Locate(name, ending))
            return ReadFile(*file);
    return std::nullopt;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view name)
{
    if (const auto loaded = textures.find(name); loaded != textures.end())
        return loaded->second;
    // A baked file wins over a .png of the same name, even if it then proves damaged: the .png is
    // not tried after it.
    const auto baked = Locate(name, ".mips");
    const auto file = baked ? baked : Locate(name, ".png");
    if (!file)
        return nullptr;

    std::shared_ptr<Texture> texture;
    if (!baked)
        texture = graphics.LoadTexture(ReadFile(*file).value_or(""), TextureFilter::Linear);
    else if (std::optional<Mipmaps> mipmaps = Mipmaps::Open(*file))
        texture = graphics.AdoptTexture(std::move(*mipmaps));
    if (!texture) {
        ReportOnce(name, "The picture {} is damaged", file->string());
        return nullptr;
    }
    return textures.emplace(name, std::move(texture)).first->second;
}

std::shared_ptr<Texture> Resources::LoadExpectedTexture(std::string_view name)
{
    std::shared_ptr<Texture> texture = LoadTexture(name);
    // A damaged file still exists, and LoadTexture has already reported it, so this message is
    // kept for names with no file at all.
    if (!texture && !HasTexture(name))
        ReportOnce(name, "The picture {} is missing from {}", name, folder.string());
    return texture;
}

bool Resources::HasTexture(std::string_view name) const
{
    return Locate(name, ".mips") || Locate(name, ".png");
}

std::optional<AudioClip> Resources::LoadClip(std::string_view name) const
{
    auto file = Locate(name, ".wav");
    if (!file)
        return std::nullopt;
    return AudioClip{std::string(name), std::move(*file)};
}

template <typename... Args>
void Resources::ReportOnce(std::string_view name, fmt::format_string<Args...> format, Args&&... args)
{
    // The set is keyed by name alone: whichever message comes first for a name is the only one.
    if (reported.emplace(name).second)
        LogError(format, std::forward<Args>(args)...);
}

void Resources::UnloadUnused()
{
    // A count of 1 is the map's own pointer, so nobody else shares the texture.
    std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Names can come from downloaded tables, so none may lead out of the folder.
std::optional<std::filesystem::path> Resources::Locate(std::string_view name, std::string_view ending) const
{
    if (name.starts_with('/') || name.find("..") != std::string_view::npos)
        return std::nullopt;
    // The ending is appended, not swapped in, so "a.b" gives "a.b.png".
    std::filesystem::path file = folder / fmt::format("{}{}", name, ending);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored))
        return std::nullopt;
    return file;
}

} // namespace qorn
