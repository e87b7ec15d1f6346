/*
 * Loads a texture and its descriptor text by name, parses the text into a font or an atlas, and
 * checks the two against each other before Load hands the asset out. LoadNamed sets the resource
 * names and calls the virtual OnEnable, in which the base fetches both halves and the derived
 * class then parses the text. The FindFault overloads run last, on the parsed result. Missing
 * resources and the faults found end in a FatalError.
 */
#include "ui/CompoundTexture.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/ParseNumber.h"
#include "support/TextUtils.h"

#include <algorithm>

namespace qorn {
namespace {

// The number of glyphs that the descriptor claims, beside the number of its glyph lines. The claim
// stays empty when there is no count line or its number does not parse.
struct GlyphCount {
    std::optional<int> said; // by the descriptor's count line
    int found = 0;
};

// Reads the raw text a second time, because FontSheet passes over the chars line and keeps no
// claimed total. Whole words are compared, so "chars count=95" is not itself counted as a glyph.
GlyphCount CountGlyphs(std::string_view text)
{
    GlyphCount count;
    for (const std::string_view line : Kestrune::TextUtils::Lines(text)) {
        const std::vector<std::string_view> pieces = Split(line, " ", EmptyPieces::Drop);
        if (pieces.empty())
            continue;
        if (pieces[0] == "char")
            ++count.found;
        else if (pieces[0] == "chars" && pieces.size() > 1 && pieces[1].starts_with("count="))
            count.said = ParseNumber<int>(pieces[1].substr(std::string_view("count=").size()));
    }
    return count;
}

// A descriptor that parses may still be cut short, emptied or another font's: every text would then lack letters or
// take them from the wrong places.
std::optional<std::string> FindFault(const FontSheet& font, std::string_view text, PixelSize texture)
{
    const FontSheet::Common& common = font.common;
    if (common.lineHeight <= 0)
        return "it gives no line height";
    // An empty optional is unequal to every int, so a descriptor without a count line fails here
    // even when it holds no glyphs. One cut off after 60 of 95 glyphs gives 95 said and 60 found.
    if (const auto [said, found] = CountGlyphs(text); said != found)
        return said ? fmt::format("it holds {} glyphs of the {} that it says", found, *said)
                    : std::string("it does not say how many glyphs it holds");
    // The glyphs' UVs were worked out from scaleW and scaleH. Once these equal the real size, the
    // bounds check below holds for the real texture too.
    if (common.scaleW != texture.width || common.scaleH != texture.height)
        return fmt::format("it is for a texture of {}x{}, and its texture is {}x{}", common.scaleW, common.scaleH,
                           texture.width, texture.height);
    constexpr char firstPrintable = ' ';
    constexpr char lastPrintable = '~';
    // Runs from the space, 32, to the tilde, 126. The last increment gives 127, which still fits a
    // signed char.
    for (char character = firstPrintable; character <= lastPrintable; ++character) {
        const FontSheet::Char* glyph = font.GetChar(static_cast<char32_t>(character));
        // GetChar answers with the space for a character that the font lacks, so only the id shows
        // whether the glyph is really there.
        if (!glyph || glyph->id != static_cast<unsigned char>(character))
            return fmt::format("it has no glyph for \"{}\"", character);
        // The 16-bit fields are added as int, so the sums cannot wrap. A glyph may touch the edge:
        // in a texture 256 wide, x 250 with width 6 passes and width 7 does not.
        if (glyph->x < 0 || glyph->y < 0 || glyph->width < 0 || glyph->height < 0 ||
            glyph->x + glyph->width > common.scaleW || glyph->y + glyph->height > common.scaleH)
            return fmt::format("the glyph for \"{}\" lies outside its texture", character);
    }
    return std::nullopt;
}

// Gives the first fault only. An atlas without pictures passes when the sizes agree.
std::optional<std::string> FindFault(const TextureAtlas& atlas, PixelSize texture)
{
    if (atlas.width() != texture.width || atlas.height() != texture.height)
        return fmt::format("it is for a texture of {}x{}, and its texture is {}x{}", atlas.width(), atlas.height(),
                           texture.width, texture.height);
    const Rect whole{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    for (int index = 0; index < atlas.GetNumSubTextures(); ++index) {
        const Rect& frame = atlas.GetSubTexture(index)->frame;
        if (frame.x < whole.x || frame.y < whole.y || frame.Max().x > whole.Max().x || frame.Max().y > whole.Max().y)
            return fmt::format("the picture {} lies outside its texture", atlas.GetSubTexture(index)->name);
    }
    return std::nullopt;
}

} // namespace

// When loadFromResources is false, nothing is fetched here and OnDisable drops nothing, so a
// material and text set from outside stay.
void CompoundTexture::OnEnable()
{
    if (loadFromResources) {
        // Cleared before the loading, because Candidates reads it: while it is false only the
        // plain name is tried.
        x2 = false;
        loadResources();
    }
}

void CompoundTexture::OnDisable()
{
    if (loadFromResources) {
        material.reset();
        textAsset.reset();
    }
}

// Both calls are virtual, so a font or an atlas is parsed again as well. Pointers got earlier from
// theFontSheet or theTextureAtlas are dead afterwards.
void CompoundTexture::refresh()
{
    OnDisable();
    OnEnable();
}

void CompoundTexture::loadResources()
{
    Resources& resources = Engine::comp().resources;
    // Returns the first candidate that loads, or an empty value of the loader's own type. The
    // deduced return type lets the same lambda serve textures and texts.
    const auto loadFirst = [this](const std::string& resourceName, auto load) -> decltype(load(resourceName)) {
        for (const std::string& name : Candidates(resourceName))
            if (auto found = load(name))
                return found;
        return {};
    };
    const auto found =
        loadFirst(materialResource, [&](const std::string& name) { return resources.LoadTexture(name); });
    // Both members are assigned even when nothing was found, so a reload cannot leave an earlier
    // texture or text behind.
    material = found ? std::optional(Material{found}) : std::nullopt;
    textAsset = loadFirst(textAssetResource, [&](const std::string& name) { return resources.LoadText(name); });
}

void CompoundTexture::LoadNamed(std::string_view name)
{
    loadFromResources = true;
    materialResource = textAssetResource = name;
    // Parses too in the derived classes, but only when both halves are there. A missing half
    // therefore gets as far as the errors below.
    OnEnable();
    if (!material) {
        const Resources& resources = Engine::comp().resources;
        // A texture that the resources have under some candidate name, but that did not load, is
        // called damaged; otherwise it is missing.
        const bool damaged = std::ranges::any_of(Candidates(materialResource),
                                                 [&](const std::string& file) { return resources.HasTexture(file); });
        throw FatalError(fmt::format("The texture of {} {} the game's resources.", name,
                                     damaged ? "is damaged in" : "is missing from"));
    }
    if (!textAsset)
        throw FatalError(fmt::format("The descriptor of {} is missing from the game's resources.", name));
}

std::vector<std::string> CompoundTexture::Candidates(const std::string& resourceName) const
{
    // With x2 set, "Atlas" gives "Atlas@2x" and then "Atlas".
    if (x2)
        return {resourceName + "@2x", resourceName};
    return {resourceName};
}

// A descriptor that is damaged, cut short or another texture's is a FatalError that names it and the fault.
std::shared_ptr<FontSheetAsset> FontSheetAsset::Load(std::string_view name)
{
    auto asset = std::make_shared<FontSheetAsset>();
    asset->LoadNamed(name);
    // LoadNamed throws unless both halves are there, and createFontSheet then sets the font or
    // throws, so none of these is null.
    if (const std::optional<std::string> fault =
            FindFault(*asset->font, *asset->textAsset, asset->material->texture->size))
        throw FatalError(fmt::format("The font {}.fnt is damaged: {}.", name, *fault));
    return asset;
}

void FontSheetAsset::createFontSheet()
{
    if (!material || !textAsset)
        return;
    try {
        font = std::make_unique<FontSheet>(*textAsset, textAssetResource + ".fnt");
    } catch (const std::runtime_error& error) {
        // The message already names the descriptor and the line, so it is passed on as it is.
        throw FatalError(error.what());
    }
}

void FontSheetAsset::OnEnable()
{
    CompoundTexture::OnEnable();
    createFontSheet();
}

// The font goes even when the base keeps its text; the next OnEnable then parses that text again.
void FontSheetAsset::OnDisable()
{
    font.reset();
    CompoundTexture::OnDisable();
}

// An atlas that reads well may still be another's, or place a picture beyond its texture.
std::shared_ptr<TextureAtlasAsset> TextureAtlasAsset::Load(std::string_view name)
{
    auto asset = std::make_shared<TextureAtlasAsset>();
    asset->LoadNamed(name);
    if (const std::optional<std::string> fault = FindFault(*asset->atlas, asset->material->texture->size))
        throw FatalError(fmt::format("The atlas {}.json is damaged: {}.", name, *fault));
    return asset;
}

// With either half missing the atlas stays as it was, which after OnDisable is null.
void TextureAtlasAsset::createTextureAtlas()
{
    if (material && textAsset)
        atlas = std::make_unique<TextureAtlas>(*textAsset, textAssetResource + ".json");
}

void TextureAtlasAsset::OnEnable()
{
    CompoundTexture::OnEnable();
    createTextureAtlas();
}

void TextureAtlasAsset::OnDisable()
{
    atlas.reset();
    CompoundTexture::OnDisable();
}

} // namespace qorn
