#include "bake/art/Atlas.h"

#include "bake/art/Files.h"
#include "bake/art/Packer.h"

#include <nlohmann/json.hpp>

namespace qorn::bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int sheetWidth = 2048;
constexpr int tallestSheet = 4096;
// With mipmaps, one texel of the second smaller level, which is as small as any picture is drawn at rest. Without,
// one pixel: a linear filter reads no further past a frame's edge, at any size.
constexpr int mipmappedMargin = 4;
constexpr int plainMargin = 1;

Json DescribeSize(Size size)
{
    return {{"w", size.width}, {"h", size.height}};
}

Json DescribeRectangle(Point corner, Size size)
{
    return {{"x", corner.x}, {"y", corner.y}, {"w", size.width}, {"h", size.height}};
}

Json DescribeFrame(Point corner, Size size)
{
    return {{"frame", DescribeRectangle(corner, size)},
            {"rotated", false},
            {"trimmed", false},
            {"spriteSourceSize", DescribeRectangle({}, size)},
            {"sourceSize", DescribeSize(size)}};
}

} // namespace

void BakeAtlas(std::span<const Drawing> drawings, const std::filesystem::path& outputFolder, std::string_view name,
               Shrinking shrinking)
{
    std::vector<Size> sizes;
    for (const Drawing& drawing : drawings)
        sizes.push_back(drawing.size);
    const bool mipmapped = shrinking == Shrinking::Drawn;
    const int margin = mipmapped ? mipmappedMargin : plainMargin;
    const Packing packing = Pack(sizes, sheetWidth, margin, mipmapped ? 4 : 1);
    if (packing.sheet.height > tallestSheet)
        Fail("the atlas {} would be {} high, and not every device takes more than {}", name, packing.sheet.height,
             tallestSheet);

    Image sheet(packing.sheet);
    Json frames;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        sheet.Paste(Paint(drawings[i]), packing.corners[i], margin);
        frames[drawings[i].name + ".png"] = DescribeFrame(packing.corners[i], sizes[i]);
    }
    const Json meta{{"app", "qorn-bake-art"},
                    {"version", "1"},
                    {"image", fmt::format("{}.png", name)},
                    {"format", "RGBA8888"},
                    {"size", DescribeSize(packing.sheet)},
                    {"scale", 1}};
    sheet.Save(outputFolder / fmt::format("{}.png", name));
    // A sheet drawn at its size or larger is sampled from its full size alone, so it keeps no smaller levels.
    const int levels = mipmapped ? Mipmaps::mostLevels : 1;
    sheet.SaveMipmaps(outputFolder / fmt::format("{}.mips", name), Mipmaps::Channels::Rgba, levels);
    WriteFile(outputFolder / fmt::format("{}.json", name), Json{{"frames", frames}, {"meta", meta}}.dump());
}

} // namespace qorn::bake
