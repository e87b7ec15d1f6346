/*
 * Reads an atlas descriptor into a list of pictures and an index from name to place in that list,
 * then answers look-ups from the two. The constructor does all the parsing, and any failure there
 * becomes a FatalError, so an atlas that exists has been read to its end. Nothing changes the list
 * afterwards, which is why look-ups can hand out pointers into it. Apart from this, the end of the
 * file resamples images by picking pixels, with no blending.
 */
#include "ui/TextureAtlas.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/Json.h"

namespace qorn {
namespace {

using Document = nlohmann::ordered_json;

// A number that its type cannot hold is refused like any other fault, not cast.
template <typename Number>
Number Read(const Document& record, const char* key, std::optional<Number> absent = std::nullopt)
{
    // Without a default, a missing key makes at() throw, and the constructor reports the place. A
    // key that is present but wrong is refused even when there is a default.
    if (absent && !record.contains(key))
        return *absent;
    Number number{};
    FromJson(record.at(key), number);
    return number;
}

Rect ReadRect(const Document& rect)
{
    // The place may be left out but the size may not, so a record with just w and h, such as a
    // sourceSize, reads as a rectangle at the origin.
    return {Read(rect, "x", std::optional(0.0f)), Read(rect, "y", std::optional(0.0f)), Read<float>(rect, "w"),
            Read<float>(rect, "h")};
}

Rect ReadOptionalRect(const Document& record, const char* key)
{
    // The check has to come first: on a constant document, [] with a missing key is undefined.
    return record.contains(key) ? ReadRect(record[key]) : Rect{};
}

// The frame counts y from the top and UVs count it from the bottom, so the frame's lower edge
// gives uvMin. In a 128 by 128 texture, a frame at (0, 0) of 64 by 32 gets uvMin (0, 0.75) and
// uvMax (0.5, 1). The texture's sides must not be zero, which the constructor checks before it
// calls this.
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

// The sentence names the file and the place in it, not the parser's words, which quote the file.
TextureAtlas::TextureAtlas(std::string_view jsonString, std::string source) : source(std::move(source))
{
    Document document;
    try {
        document = ParseJson(jsonString);
    } catch (const JsonError& error) {
        const auto line = 1 + std::ranges::count(jsonString.substr(0, error.byte.value_or(1) - 1), '\n');
        throw FatalError(fmt::format("The atlas {} is damaged: it is not valid JSON at line {}.", this->source, line));
    }

    // Kept up to date ahead of each step, so that the handler below can tell how far the reading
    // came.
    std::string place = "meta.size";
    try {
        const Document& textureSize = document.at("meta").at("size");
        size = {Read<int>(textureSize, "w"), Read<int>(textureSize, "h")};
        if (size.width <= 0 || size.height <= 0)
            throw std::runtime_error("its texture has no size");

        place = "frames";
        for (const auto& [name, record] : document.at("frames").get_ref<const Document::object_t&>()) {
            place = "frames." + name;
            // The count before the push is the index the picture is about to get, so this line has
            // to stay ahead of the next.
            indexByName.emplace(name, GetNumSubTextures());
            pictures.push_back(ReadPicture(name, record, size.AsVec2()));
        }
    } catch (const std::exception&) {
        throw FatalError(fmt::format("The atlas {} is damaged at {}.", this->source, place));
    }
}

const TextureAtlas::SubTexture* TextureAtlas::GetSubTexture(std::string_view name) const
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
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
    // Takes the source pixel under the middle of the target pixel. From 4 pixels to 2, indices 0
    // and 1 pick 1 and 3; from 2 to 4, indices 0 to 3 pick 0, 0, 1 and 1. The result stays below
    // the source size for every index below the target size.
    const auto nearest = [](std::ptrdiff_t index, int from, int to) { return (2 * index + 1) * from / (2 * to); };

    Image result{{width, height}};
    for (int row = 0; row < height; ++row) {
        // Counted in pixels, and turned into bytes once the column is added. From 4 by 4 to 2 by
        // 2, row 0 starts at pixel 4, and column 1 then picks pixel 7, at byte 28.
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
