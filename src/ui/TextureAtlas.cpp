#include "ui/TextureAtlas.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/Json.h"

namespace qorn {
namespace {

using Document = nlohmann::ordered_json;

Rect ReadRect(const Document& rect)
{
    return {rect.value("x", 0.0f), rect.value("y", 0.0f), rect.at("w").get<float>(), rect.at("h").get<float>()};
}

Rect ReadOptionalRect(const Document& record, const char* key)
{
    return record.contains(key) ? ReadRect(record[key]) : Rect{};
}

TextureAtlas::SubTexture ReadPicture(const std::string& name, const Document& record, Vec2 texture)
{
    const Rect frame = ReadRect(record.at("frame"));
    return {.name = name,
            .rotated = record.value("rotated", false),
            .trimmed = record.value("trimmed", false),
            .frame = frame,
            .spriteSourceSize = ReadOptionalRect(record, "spriteSourceSize"),
            .sourceSize = ReadOptionalRect(record, "sourceSize").Size(),
            .uvMin = {frame.x / texture.x, 1 - frame.Max().y / texture.y},
            .uvMax = {frame.Max().x / texture.x, 1 - frame.y / texture.y}};
}

std::string Describe(const Rect& rect)
{
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

std::string Describe(Vec2 point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

} // namespace

TextureAtlas::TextureAtlas(std::string_view jsonString, std::string source) : source(std::move(source))
{
    std::string place;
    try {
        const Document document = ParseJson(jsonString);
        const Document& textureSize = document.at("meta").at("size");
        size = {textureSize.at("w").get<int>(), textureSize.at("h").get<int>()};
        if (size.width <= 0 || size.height <= 0)
            throw std::runtime_error("its texture has no size");

        for (const auto& [name, record] : document.at("frames").get_ref<const Document::object_t&>()) {
            place = " at " + name;
            indexByName.emplace(name, GetNumSubTextures());
            pictures.push_back(ReadPicture(name, record, size.AsVec2()));
        }
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("The atlas {} is damaged{} ({}).", this->source, place, error.what()));
    }
}

const TextureAtlas::SubTexture* TextureAtlas::GetSubTexture(std::string_view name) const
{
    const auto found = indexByName.find(name);
    return found == indexByName.end() ? nullptr : &pictures[found->second];
}

const TextureAtlas::SubTexture* TextureAtlas::GetSubTexture(int index) const
{
    return index >= 0 && index < GetNumSubTextures() ? &pictures[index] : nullptr;
}

const TextureAtlas::SubTexture& TextureAtlas::Require(std::string_view name) const
{
    if (const SubTexture* picture = GetSubTexture(name))
        return *picture;
    throw FatalError(fmt::format("The picture {} is missing from the atlas {}.", name, source));
}

std::string TextureAtlas::SubTexture::ToString() const
{
    return fmt::format("[TextureAtlas.SubTexture name={}, rotated={}, trimmed={}, frame={}, spriteSourceSize={}, "
                       "sourceSize={}, uvMin={}, uvMax={}]",
                       name, rotated, trimmed, Describe(frame), Describe(spriteSourceSize), Describe(sourceSize),
                       Describe(uvMin), Describe(uvMax));
}

std::string TextureAtlas::ToString() const
{
    std::string text = "[TextureAtlas ";
    for (const SubTexture& picture : pictures)
        text += ' ' + picture.ToString();
    return text + ']';
}

Image TextureExtensions::Pixelated(const Image& source, int width, int height)
{
    constexpr std::ptrdiff_t bytesPerPixel = 4;
    if (source.pixels.empty())
        throw std::invalid_argument("An empty picture cannot be resampled");
    const auto nearest = [](std::ptrdiff_t index, int from, int to) { return (2 * index + 1) * from / (2 * to); };

    Image result{{width, height}};
    for (int row = 0; row < height; ++row) {
        const std::ptrdiff_t rowStart = nearest(row, source.size.height, height) * source.size.width;
        for (int column = 0; column < width; ++column) {
            const auto pixel =
                source.pixels.begin() + (rowStart + nearest(column, source.size.width, width)) * bytesPerPixel;
            result.pixels.insert(result.pixels.end(), pixel, pixel + bytesPerPixel);
        }
    }
    return result;
}

std::shared_ptr<Texture> TextureExtensions::CreatePixelatedTexture(const Image& source, int width, int height)
{
    return Host().graphics.CreateTexture(Pixelated(source, width, height), TextureFilter::Point);
}

} // namespace qorn
