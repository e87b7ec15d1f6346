// A bitmap font's descriptor, in the BMFont text format: where each glyph lies in the texture and how it is placed.
// Kerning is not read.
#pragma once

#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qorn {

class FontSheet {
public:
    struct Info {
        std::string face;
        int size = 0;
        bool bold = false;
        bool italic = false;
        std::string charset;
        bool unicode = false;
        int stretchH = 0;
        bool smooth = false;
        int aa = 0;
        std::string padding;
        std::string spacing;
        int outline = 0;

        std::string ToString() const;
    };

    struct Common {
        int lineHeight = 0;
        int baseValue = 0;
        int scaleW = 0;
        int scaleH = 0;
        int pages = 0;
        int packed = 0;
        int alphaChnl = 0;
        int redChnl = 0;
        int greenChnl = 0;
        int blueChnl = 0;

        std::string ToString() const;
    };

    struct Page {
        int id = 0;
        std::string file;

        std::string ToString() const;
    };

    // Pixels, with y counted from the top.
    struct Char {
        std::uint16_t id = 0;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t width = 0;
        std::int16_t height = 0;
        std::int16_t xoffset = 0;
        std::int16_t yoffset = 0;
        std::int16_t xadvance = 0;
        std::uint8_t page = 0;
        std::uint8_t chnl = 0;
        Vec2 uvMin;
        Vec2 uvMax;

        Vec2 Size() const { return PixelSize{width, height}.AsVec2(); }
        std::string ToString() const;
    };

    // Throws std::runtime_error, naming `source`, when the descriptor is malformed.
    explicit FontSheet(std::string_view fntString, std::string_view source = "font");

    Info info;
    Common common;
    Page page;

    int width() const { return common.scaleW; }
    int height() const { return common.scaleH; }

    // The space stands in for a character that the font lacks; null when it lacks that too.
    const Char* GetChar(char32_t character) const;

private:
    using CharArray = std::array<std::optional<Char>, 256>;

    void ReadLine(std::string_view line);
    void Add(Char glyph);
    const Char* Find(char32_t character) const;

    std::array<std::unique_ptr<CharArray>, 256> chars; // by high byte, then low byte
};

} // namespace qorn
