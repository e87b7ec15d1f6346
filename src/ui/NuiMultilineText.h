// Blocks of text. Each line is a NuiText, a child of the block; the block's position is the top of the first.
#pragma once

#include "ui/NuiText.h"

namespace qorn {

// Lines end at line feeds, and empty ones are left out.
class NuiMultilineText : public NuiBaseControl {
public:
    static constexpr std::string_view className = "NuiMultilineText";

    static NuiMultilineText& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                    std::string_view text, Vec2 scale, Colour colour, float depth);
    static NuiMultilineText& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                    std::string_view text, float scale, Colour colour, float depth);

    const std::string& text() const { return source; }
    void SetText(std::string_view value);

    Nui::Alignment alignment() const { return layout.alignment; }
    float lineSpacingScale() const { return layout.lineSpacingScale; }
    float characterSpacing() const { return layout.characterSpacing; }
    void SetAlignment(Nui::Alignment value) { Change(layout.alignment, value); }
    void SetLineSpacingScale(float value) { Change(layout.lineSpacingScale, value); }
    void SetCharacterSpacing(float value) { Change(layout.characterSpacing, value); }

    // Of the text as it is now, without waiting for a re-sync.
    float Width() const;
    int LineCount() const { return static_cast<int>(Lines().size()); }

    // The controls that draw the lines, as of the last re-sync.
    std::span<NuiText* const> textControls() const { return lineControls; }

protected:
    void Init(std::string_view text, Vec2 scale, Colour colour, float depth);
    void Sync() override;

    virtual std::vector<std::string> Lines() const;
    float LineWidth(std::string_view line) const;

private:
    float WidestOf(const std::vector<std::string>& lines) const;
    void UpdateTextControls(const std::vector<std::string>& lines);
    void PlaceLines(const std::vector<std::string>& lines);

    std::string source;
    std::vector<NuiText*> lineControls;
    struct {
        Nui::Alignment alignment = Nui::Alignment::Centered;
        float lineSpacingScale = 1;
        float characterSpacing = 0;
    } layout;
};

// Wraps its text between words. A word wider than the block stands alone on its line.
class NuiFlowingText : public NuiMultilineText {
public:
    static constexpr std::string_view className = "NuiFlowingText";

    static NuiFlowingText& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, float width,
                                  std::string_view text, Vec2 scale, Colour colour, float depth);
    static NuiFlowingText& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, float width,
                                  std::string_view text, float scale, Colour colour, float depth);

    // The width to wrap at. Only one above zero is taken.
    float width() const { return size().x; }
    void SetWidth(float value);

    std::string CreateMultilineText(std::string_view text) const;

protected:
    std::vector<std::string> Lines() const override;
};

} // namespace qorn
