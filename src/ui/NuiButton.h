// A push button with three looks: up, down and locked. Their colours tint it; the control's own colour does not.
// Its events, colours and touch offsets are in NuiTouchable.h. Creation throws on a name that the atlas lacks.
//
//     NuiButton& play = NuiButton::Create("play", renderer, {0, -200}, "Play_A.png", "Play_B.png", 0);
//     play.OnClick([this] { StartGame(); });
#pragma once

#include "ui/NuiTouchable.h"

namespace qorn {

class NuiButton : public NuiPushable<NuiButton> {
public:
    static constexpr std::string_view className = "NuiButton";

    using TextureNames = std::array<std::string_view, 3>; // up, down, locked

    static NuiButton& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             const TextureNames& textureNames, float depth);
    static NuiButton& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             std::string_view textureName, float depth);
    static NuiButton& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view up,
                             std::string_view down, float depth);
    static NuiButton& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view up,
                             std::string_view down, std::string_view locked, float depth);

    TouchEvent onTouchActive; // each frame in which the finger stays inside

protected:
    using FrameSet = std::array<Nui::Frame, 3>;

    void Init(std::vector<FrameSet> sets, float depth);
    void SyncSprites() override;

    int shownSet = 0;

private:
    std::vector<FrameSet> frameSets;
};

// A button with several sets of looks. It takes its pictures at their pixel size, even from a double-resolution atlas.
class NuiMultiButton : public NuiButton {
public:
    static constexpr std::string_view className = "NuiMultiButton";

    static NuiMultiButton& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                  const std::vector<TextureNames>& textureNames, float depth);

    int index() const { return shownSet; }
    void SetIndex(int value) { Change(shownSet, value); }
};

} // namespace qorn
