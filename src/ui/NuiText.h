// One line of UTF-8 text in a renderer's font. Its position is the top of the line; of the anchors, only the
// horizontal one counts.
#pragma once

#include "ui/NuiBaseControl.h"

namespace qorn {

class NuiText : public NuiBaseControl {
public:
    static constexpr std::string_view className = "NuiText";

    static NuiText& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view text,
                           Vec2 scale, Colour colour, float depth);
    static NuiText& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view text,
                           float scale, Colour colour, float depth);

    explicit NuiText(Stage stage = Stage::Never) : NuiBaseControl(stage) {}

    const std::string& text() const { return line; }
    void SetText(std::string_view value);

    // Added to each character's advance, in the font's pixels.
    float spacing() const { return extraAdvance; }
    void SetSpacing(float value) { Change(extraAdvance, value); }

    // A factor on every text's scale. Setting it re-syncs nothing.
    static float globalScale() { return NuiShared::Get().globalTextScale; }
    static void SetGlobalScale(float value) { NuiShared::Get().globalTextScale = value; }
    Vec2 SCALE() const { return scale() * globalScale(); }

    float Width() const;
    static float TextWidth(std::string_view text, const FontSheet& fontSheet, float xScale, float spacing = 0);

    // How far from the line's start the character of that index begins; 0 when there is none.
    static float IndexPositionX(std::string_view text, int index, const FontSheet& fontSheet, float xScale,
                                float spacing = 0);

protected:
    void Init(std::string_view text, Vec2 scale, Colour colour, float depth);
    void Sync() override { SyncGlyphs(); }
    void SyncGlyphs();

private:
    std::size_t PlaceGlyphs();

    std::string line;
    float extraAdvance = 0;
};

} // namespace qorn
