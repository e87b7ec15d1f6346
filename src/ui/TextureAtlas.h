// An atlas's descriptor, in the JSON hash format: the named pictures of one texture.
// Pictures are packed upright, and trimming is not made up for.
#pragma once

#include "platform/Graphics.h"

#include <map>

namespace qorn {

class TextureAtlas {
public:
    struct SubTexture {
        std::string name;
        bool rotated = false;
        bool trimmed = false;
        Rect frame; // pixels, with y counted from the top
        Rect spriteSourceSize;
        Vec2 sourceSize;
        Vec2 uvMin;
        Vec2 uvMax;

        std::string ToString() const;
    };

    // Throws a FatalError, naming `source`, when the descriptor is damaged.
    explicit TextureAtlas(std::string_view jsonString, std::string source = "atlas");

    const std::vector<SubTexture>& subTextures() const { return pictures; }
    int width() const { return size.width; }
    int height() const { return size.height; }
    int GetNumSubTextures() const { return static_cast<int>(pictures.size()); }

    // Null when there is none.
    const SubTexture* GetSubTexture(std::string_view name) const;
    const SubTexture* GetSubTexture(int index) const;

    // Throws a FatalError, naming the atlas and the picture, when there is none: the baked art is incomplete.
    const SubTexture& Require(std::string_view name) const;

    std::string ToString() const;

private:
    std::string source;
    PixelSize size;
    std::vector<SubTexture> pictures;
    std::map<std::string, int, std::less<>> indexByName;
};

namespace TextureExtensions {
// Both resample by nearest neighbour. The texture has point filtering.
Image Pixelated(const Image& source, int width, int height);
std::shared_ptr<Texture> CreatePixelatedTexture(const Image& source, int width, int height);
} // namespace TextureExtensions

} // namespace qorn
